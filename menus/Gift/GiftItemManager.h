#pragma once

#include <cstdint>

#include "core/TweenAnimation/SmoothFeedbacks.h"
#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/Runtime/Components/TravionUICanvasWithAnimation.h"

namespace state {
class EconomicEventChannelSO;
class FeatureDataSO;
class FinanceDataSO;
class GameInfoDataSO;
class VehicleWheelDataSO;
}  // namespace state

namespace race {
class GamePlayManager;
}

namespace menus {

// The progress gift after a race: a meter that fills by a step each time; at 100 % it offers a wheel (the
// first one free, later ones for a rewarded advert) or, with every wheel owned, cash for an advert. Every
// way out releases the popup, and the release continues the end-of-race chain. The back key does nothing.
class GiftItemManager : public Travion::TravionUICanvasWithAnimation {
public:
    static constexpr float kFillSeconds = 1.5f;  // the meter's fill
    static constexpr float kTapDelay = 3.0f;     // scaled seconds from the reward to the way out
    static constexpr int32_t kCashMin = 20;      // cash offered: a whole number in [20, 34] ...
    static constexpr int32_t kCashEnd = 35;
    static constexpr int32_t kCashStep = 10;  // ... times 10
    static constexpr int kShieldOverlay = 0;  // the loading overlay that shields input

    void OnActiveWithData(const std::any& data) override;
    void OnRelease(bool isReleaseImmediately) override;
    void OnReFocus() override;
    void OnKeyBack() override {}
    void OnDestroy() override;

    void UiUpdate();
    // Steps the meter: by the bonus value while bonus fills remain, then by the segment's value.
    void HandleGift();

    // ------------------------------------------------------------------ bound in the template
    // Both claim buttons.
    void OnClick_Reward();

    // ------------------------------------------------------------------ set in the template
    engine::Ref<core::SmoothFeedbacks> showAnimation;
    engine::Ref<core::SmoothFeedbacks> hideAnimation;
    state::GameInfoDataSO* gameInfoData = nullptr;             // the saved meter and the segment's step
    state::EconomicEventChannelSO* economicChannel = nullptr;  // the wheel pick and unlock
    state::FeatureDataSO* featureData = nullptr;               // the bonus steps and the tutorial flag
    state::FinanceDataSO* financeData = nullptr;               // the wallet
    engine::Ref<engine::GameObject> giftView;                  // the meter view
    engine::Ref<engine::Image> giftProgress;                   // the meter
    engine::Ref<engine::Image> imageReward;            // the wheel icon; its parent is the reward view
    engine::Ref<engine::GameObject> buttonReward;      // claim by advert
    engine::Ref<engine::GameObject> buttonRewardFree;  // claim free
    engine::Ref<engine::Text> textAmount;              // the percentage
    engine::Ref<core::TapToContinueAnimation> tapToContinue;
    engine::Ref<engine::GameObject> cash;  // the cash view
    engine::Ref<engine::Text> cashAmount;

    // ------------------------------------------------------------------ run time
    engine::Ref<race::GamePlayManager> manager;       // the director whose chain goes on at the release
    state::VehicleWheelDataSO* rewardData = nullptr;  // the wheel, or none when all are owned
    int32_t randomAmountCash = 0;                     // the cash offered instead
    bool isFirstReward = false;                       // the free first wheel

protected:
    void OnShow() override;
    void OnHide() override;

private:
    float Gift() const;
    void SetGift(float value);
    // A full meter is emptied.
    void EmptyFullMeter();
    void OnShowComplete();
    void ShowFill(float fill);
    void OnCompleteFillAmount();
    void HandleReward();
    void OnRewardFirst();
    void OnReward();
    // Buttons and way out hidden, routines stopped, the claim sent.
    void BeginClaim();
};

}  // namespace menus
