#pragma once

#include <cstdint>
#include <string>

#include "core/AudioSystem/AudioCueProperties.h"
#include "core/Seams/UiUpdateKey.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/Finance/FinanceType.h"

namespace menus {

// The on-screen counter of one currency: shows the wallet's amount grouped by thousands, widens with the
// number, and counts up with a sound when a reward lands on it.
class UIFinanceInformation : public engine::Component {
public:
    state::FinanceDataSO* m_FinanceData = nullptr;                // the wallet
    state::FinanceType m_FinanceType = state::FinanceType::Cash;  // which currency
    engine::Ref<engine::Text> m_AmountText;                       // the amount
    core::AudioCueProperties m_AudioAnimationReward;              // the count-up sound
    float m_Offset = 0.0f;                                        // added to the text's preferred width
    float m_MinWidth = 50.0f;                                     // narrowest width
    float m_MaxWidth = 200.0f;                                    // widest width; auto-size beyond it
    engine::Event<> m_OnResize;                                   // raised after a resize

    // The amount as the counter writes it: whole, grouped with the selected locale's separator.
    static std::string AmountText(int64_t amount);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFinanceDataChange(state::FinanceType type, int32_t amount);
    void GetUIUpdateKey(state::FinanceType type, int32_t oldAmount, int32_t newAmount,
                        core::UiUpdateKey& key);
    void CountUp(int32_t from, int32_t to, const core::UiUpdateArgument& argument);
    void ShowAmount(int32_t amount);
    // Sets the text and fits the width to it.
    void SetText(const std::string& text);

    bool m_IsAdditionEvent = false;                      // subscribed to the wallet
    engine::Ref<engine::RectTransform> m_RectTransform;  // own rectangle
    int m_LastContentLength = 0;                         // length of the last text
    int m_InstanceID = 0;                                // id of its tweens
};

}  // namespace menus
