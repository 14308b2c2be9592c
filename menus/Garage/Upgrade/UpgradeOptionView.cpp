/*
 * Shows one stat's progress through the body's current tier and sells its next step. UpdateView
 * reads the step count from the record, IsMax sets it against the cost table, and HandleView and
 * HandleProgress draw the result, at once on the first display and after a bar animation later.
 * OnClick_Upgrade takes the cash and passes the new count to OnUpgrade; the row does not write the
 * record itself, so its owner must store the count and call UpdateView again.
 */
#include "menus/Garage/Upgrade/UpgradeOptionView.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransformUtility.h"
#include "flow/Runtime/Components/FlowUICamera.h"
#include "flow/Runtime/GameCommand.h"
#include "menus/Toast/SimpleNotification.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/Vehicle/VehicleBodyDataSO.h"

namespace menus {

namespace {

constexpr int kInputShield = 0;      // loading overlay shown while the bar moves
constexpr float kBarSeconds = 0.6f;  // the bar and the progress graphic after a step
constexpr float kToastOffset = 285.0f;
constexpr const char* kPlacement = "upgrade_car";
constexpr const char* kGroup = "feature";

// A body without a record counts as having no steps bought; types other than acceleration and
// handling read the speed steps.
int32_t StepsOf(const state::UpgradeData* record, state::UpgradeType type) {
    if (!record) return 0;
    switch (type) {
        case state::UpgradeType::Acceleration:
            return record->accelerationLevel;
        case state::UpgradeType::Handling:
            return record->handlingLevel;
        default:
            return record->maxSpeedLevel;
    }
}

}  // namespace

// Zero marks the row as not yet drawn, so the next UpdateView sets it directly instead of
// animating from an old bar.
void UpgradeOptionView::OnEnable() {
    m_NextStepFill = 0.0f;
}

void UpgradeOptionView::OnDestroy() {
    engine::Tweens::Kill(this);
}

// Each table entry packs a price and a tier as price * 100 + tier, with tiers in rising order
// because the scan stops at the first higher one. Take {10000, 20000, 30001, 40001, 50002}, tier 1
// and 3 steps bought: entries 2 and 3 belong to the tier, end is 4, progress is 3 + 2 - 4 = 1 of
// 2, and the next step costs 400.
UpgradeTierSteps UpgradeOptionView::IsMax(const state::VehicleBodyDataSO& body,
                                          state::UpgradeType type) const {
    const int32_t tier = body.UpgradeLevel();
    const std::vector<int32_t>& table = body.GetUpgradeCost(type);
    const auto length = static_cast<int32_t>(table.size());
    UpgradeTierSteps steps;
    int32_t end = length;
    for (int32_t i = 0; i < length; ++i) {
        const int32_t required = table[static_cast<size_t>(i)] % 100;
        if (required < tier) continue;
        if (required > tier) {
            end = i;
            break;
        }
        ++steps.stepUpgradeInLevel;
    }
    // Taken from the row, not from the body passed in, so CheckIsMax and UpdateView load it before
    // calling.
    const int32_t c = m_CurrentLevel;
    // The cap holds progress at the tier's size when more steps are bought than the tier allows: 5
    // bought in the example gives 3, shown as 2.
    steps.displayProgress = std::min(c + steps.stepUpgradeInLevel - end, steps.stepUpgradeInLevel);
    if (c >= 0 && c < length) steps.cost = table[static_cast<size_t>(c)] / 100;
    steps.isMax = c >= end;
    return steps;
}

// Leaves the displayed maximum flag alone and raises no callback, so asking cannot start a
// level-up.
bool UpgradeOptionView::CheckIsMax(const state::VehicleBodyDataSO& body, state::UpgradeType type) {
    m_CurrentLevel = StepsOf(body.upgradeData.get(), type);
    return IsMax(body, type).isMax;
}

// Raised on every call with true, not only on a change; the listener has to cope with repeats.
void UpgradeOptionView::SetOptionIsMax(bool value) {
    m_IsMax = value;
    if (value && OnOptionIsMax) OnOptionIsMax(false);
}

void UpgradeOptionView::UpdateView(const state::VehicleBodyDataSO& body, state::UpgradeType type) {
    m_CurrentLevel = StepsOf(body.upgradeData.get(), type);
    const UpgradeTierSteps steps = IsMax(body, type);
    m_Cost = steps.cost;
    // First display: everything is set without a tween, and HandleProgress leaves the target for
    // the next refresh behind.
    if (m_NextStepFill <= 0.0f) {
        SetOptionIsMax(steps.isMax);
        if (_progressGraphic)
            _progressGraphic->UpdateProgress(type, steps.displayProgress, steps.stepUpgradeInLevel, 0.0f);
        HandleView(steps.displayProgress, steps.stepUpgradeInLevel);
        return;
    }
    engine::Tweens::Kill(this);  // a bar still moving: the new refresh's end takes over
    Travion::GameCommand::LoadingOn(kInputShield);
    if (m_Fx) m_Fx->SetActive(true);
    // Set before the bar moves, because the owner's level-up check reads the flag during this call
    // and not when the animation ends.
    SetOptionIsMax(steps.isMax);
    if (_progressGraphic)
        _progressGraphic->UpdateProgress(type, steps.displayProgress, steps.stepUpgradeInLevel, kBarSeconds);
    // Price, button and sprites wait for the bar to arrive. The steps are copied, so the end shows
    // the values this refresh computed.
    auto finish = [self = engine::Ref<UpgradeOptionView>(this), steps] {
        UpgradeOptionView* row = self.Get();
        if (!row) return;
        if (row->m_Fx) row->m_Fx->SetActive(false);
        row->HandleView(steps.displayProgress, steps.stepUpgradeInLevel);
        Travion::GameCommand::LoadingOff(kInputShield);
    };
    const float target = m_NextStepFill;
    m_NextStepFill = 0.0f;
    engine::Image* fill = m_Fill.Get();
    // With no bar to move, the end runs at once; otherwise the input overlay would stay on.
    if (!fill) {
        finish();
        return;
    }
    engine::Tweens::To<float>([fill = m_Fill] { return fill ? fill->fillAmount() : 0.0f; },
                              [fill = m_Fill](float value) {
                                  if (fill) fill->SetFillAmount(value);
                              },
                              target, kBarSeconds)
        .SetTarget(fill)
        .SetId(this)
        .OnComplete(std::move(finish));
}

// Relies on the cost and maximum flag that UpdateView has already stored. At the maximum the price
// text is left as it was, since the button gives way to the full marker.
void UpgradeOptionView::HandleView(int32_t displayProgress, int32_t stepUpgradeInLevel) {
    if (!m_IsMax && m_Price) m_Price->SetText(fmt::format("{}<sprite=0>", m_Cost));
    HandleProgress(displayProgress, stepUpgradeInLevel);
    if (m_ButtonUpgrade) m_ButtonUpgrade->SetActive(!m_IsMax);
    if (m_IsFullObject) m_IsFullObject->SetActive(m_IsMax);
    const size_t look = m_IsMax ? 1 : 0;
    if (m_Config) {
        if (m_Background) m_Background->SetSprite(m_Config->background[look]);
        if (m_Fill) m_Fill->SetSprite(m_Config->fill[look]);
    }
    if (m_Icon) m_Icon->SetSprite(m_IconSprite[look]);
}

void UpgradeOptionView::HandleProgress(int32_t displayProgress, int32_t stepUpgradeInLevel) {
    // A tier without steps counts as complete.
    const float steps = static_cast<float>(stepUpgradeInLevel);
    const float fill = stepUpgradeInLevel > 0 ? static_cast<float>(displayProgress) / steps : 1.0f;
    if (m_Fill) m_Fill->SetFillAmount(fill);
    if (m_LevelAmount)
        m_LevelAmount->SetText(
            fmt::format("<color=#ffffff>{}</color>/{}", displayProgress, stepUpgradeInLevel));
    // Prepares the target of the next animated refresh, on the assumption that one step will be
    // bought. With 1 of 4 bought the bar stands at 0.25 and the target is 0.5; at 4 of 4 the sum 5
    // / 4 is clamped to 1.
    m_NextStepFill = stepUpgradeInLevel > 0
                         ? std::clamp(static_cast<float>(displayProgress + 1) / steps, 0.0f, 1.0f)
                         : 1.0f;
}

// The price is the one from the latest UpdateView. Payment comes first, and the count only rises
// when it succeeds; a missing wallet is handled like too little cash.
void UpgradeOptionView::OnClick_Upgrade() {
    if (m_FinanceData &&
        m_FinanceData->DecreaseFinance(state::FinanceType::Cash, m_Cost, kPlacement, kGroup)) {
        ++m_CurrentLevel;
        if (OnUpgrade) OnUpgrade(m_CurrentLevel);
        if (m_AudioUpgrade) m_AudioUpgrade->PlayAudioCue();
        if (gameInfoData && gameInfoData->Data()) gameInfoData->Data()->SetCountTriggerOffer2(0);
        return;
    }
    // The toast is placed from the row's own position, converted to viewport coordinates.
    const engine::Vector2 point = engine::RectTransformUtility::WorldToViewportPoint(
        Travion::FlowUICamera::instance(), transform()->position());
    SimpleNotification::ShowLocalize("not_enough_money", point, kToastOffset);
    if (m_AudioClick) m_AudioClick->OnClick();
}

}  // namespace menus
