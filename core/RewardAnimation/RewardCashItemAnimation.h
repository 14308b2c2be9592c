#pragma once

#include <vector>

#include "core/RewardAnimation/RewardItemAnimation.h"

namespace core {

// The cash reward: the amount counts up after appearing, and on disappearing a burst of coins flies to the
// cash counter, which is told to update when the first coin lands.
class RewardCashItemAnimation : public RewardItemAnimation {
public:
    void Appear(const Data& data) override;
    float GetDurationAppear() override;
    engine::Tween ExecuteAppear() override;
    float GetDurationDisappear() override { return m_DurationDisappear; }
    engine::Tween ExecuteDisappear(bool checkLocation, RewardLocation* location) override;

    float m_TimeCountValue = 0.5f;                       // count-up, seconds
    float m_TimeAmountScaleValue = 0.333f;               // amount text settling, seconds
    float m_AmountOriginScale = 1.5f;                    // amount text scale at start
    float m_DelayCountValue = 0.15f;                     // pause before counting, seconds
    float m_ScaleDisableTime = 0.15f;                    // icon shrink and coin pop, seconds
    float m_DelayCoinFly = 0.1f;                         // stagger between coins, seconds
    std::vector<engine::Ref<engine::Transform>> m_Coin;  // coins, children of the template

private:
    float m_DurationDisappear = 0.0f;  // of the last disappear
};

}  // namespace core
