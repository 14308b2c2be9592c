/*
 * Keeps one currency's number on screen in step with the wallet. While enabled it listens to two
 * wallet events: a plain change is written at once, while a request for an update key is answered
 * with a callback that shows the new amount when it is run, counting up if it is given a duration.
 * SetText also refits the width and tells listeners about it.
 */
#include "menus/Toast/UIFinanceInformation.h"

#include <algorithm>
#include <cmath>

#include "engine/localization/LocalizationSettings.h"
#include "engine/tween/Tweens.h"
#include "platform/text/NumberFormat.h"
#include "state/Finance/FinanceElementData.h"

namespace menus {

std::string UIFinanceInformation::AmountText(int64_t amount) {
    const engine::Locale* locale = engine::LocalizationSettings::SelectedLocale();
    return platform::NumberFormat::Format(amount, "N0", locale ? locale->groupSeparator : ",");
}

void UIFinanceInformation::Awake() {
    m_RectTransform = GetComponent<engine::RectTransform>();
}

void UIFinanceInformation::OnEnable() {
    // Nothing is subscribed while the wallet is missing or not initialised, and the flag keeps a
    // repeated enable from adding the handlers twice.
    if (m_IsAdditionEvent || !m_FinanceData || !m_FinanceData->IsInitialized) return;
    m_FinanceData->OnFinanceDataChange.Add(this, &UIFinanceInformation::OnFinanceDataChange);
    m_FinanceData->GetUIUpdateKey.Add(this, &UIFinanceInformation::GetUIUpdateKey);
    m_IsAdditionEvent = true;
    if (const state::FinanceElementData* element = m_FinanceData->GetFinanceElement(m_FinanceType))
        ShowAmount(element->Value().Value());
    m_InstanceID = GetInstanceID();
}

void UIFinanceInformation::OnDisable() {
    // The count-up ends first, so it does not go on writing to a disabled counter.
    engine::Tweens::Kill(m_InstanceID);
    if (!m_IsAdditionEvent) return;
    if (m_FinanceData) {
        m_FinanceData->OnFinanceDataChange.Remove(this, &UIFinanceInformation::OnFinanceDataChange);
        m_FinanceData->GetUIUpdateKey.Remove(this, &UIFinanceInformation::GetUIUpdateKey);
    }
    m_IsAdditionEvent = false;
}

void UIFinanceInformation::OnFinanceDataChange(state::FinanceType type, int32_t amount) {
    if (type == m_FinanceType) ShowAmount(amount);
}

void UIFinanceInformation::GetUIUpdateKey(state::FinanceType type, int32_t oldAmount, int32_t newAmount,
                                          core::UiUpdateKey& key) {
    if (type != m_FinanceType) return;
    const engine::Ref<UIFinanceInformation> self(this);
    // The key can be run after this counter is gone, so it holds a Ref and looks the counter up on
    // each run.
    key = [self, oldAmount, newAmount](const core::UiUpdateArgument& argument) {
        if (UIFinanceInformation* counter = self.Get()) counter->CountUp(oldAmount, newAmount, argument);
    };
}

void UIFinanceInformation::CountUp(int32_t from, int32_t to, const core::UiUpdateArgument& argument) {
    const float* duration = std::get_if<float>(&argument);
    // An argument that holds no float asks for no animation: the final amount appears at once and
    // no sound plays.
    if (!duration) {
        ShowAmount(to);
        return;
    }
    m_AudioAnimationReward.PlayAudioCue();
    // An earlier count-up under the same id would write its own values between the new ones.
    engine::Tweens::Kill(m_InstanceID);
    const engine::Ref<UIFinanceInformation> self(this);
    engine::Tweens::Float(static_cast<float>(from), static_cast<float>(to), *duration, [self](float value) {
        UIFinanceInformation* counter = self.Get();
        engine::Text* text = counter ? counter->m_AmountText.Get() : nullptr;
        if (!text) return;
        const std::string shown = AmountText(static_cast<int64_t>(std::nearbyint(value)));
        // The width is refitted only when the length changes: 998 to 999 stays at three
        // characters, while 999 to 1,000 goes from three to five and takes the full path.
        if (static_cast<int>(shown.size()) == counter->m_LastContentLength) {
            text->SetText(shown);
        } else {
            counter->SetText(shown);
        }
    }).SetId(m_InstanceID);
}

void UIFinanceInformation::ShowAmount(int32_t amount) {
    SetText(AmountText(amount));
}

void UIFinanceInformation::SetText(const std::string& shown) {
    engine::Text* text = m_AmountText.Get();
    if (!text) return;
    text->SetText(shown);
    m_LastContentLength = static_cast<int>(shown.size());
    const float width = text->preferredWidth() + m_Offset;
    text->SetEnableAutoSizing(width > m_MaxWidth);
    // With no offset and limits of 50 and 200, a text 30 wide gets 50, 120 stays 120, and 260 gets
    // 200 with auto-sizing on. The inner max is needed because std::clamp is undefined when the
    // upper bound lies below the lower.
    if (engine::RectTransform* rect = m_RectTransform.Get())
        rect->SetSizeDelta(
            {std::clamp(width, m_MinWidth, std::max(m_MinWidth, m_MaxWidth)), rect->sizeDelta().y});
    m_OnResize.Raise();
}

}  // namespace menus
