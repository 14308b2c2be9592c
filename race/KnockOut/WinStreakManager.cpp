/*
 * Drives the streak slider and its chests from the saved knock-out record. One path shows a state
 * at once: UpdateCurrentContent, or UpdateDelayContent for one win less. The other plays the new
 * win: AnimationToCurrentContent slides the bar, Claim then starts the opening of a reached chest,
 * and OnClaimAnimationCompleted shows the reward and records it. The chest statuses link these
 * steps, and the pictures follow them only when UpdateGraphic runs.
 */
#include "race/KnockOut/WinStreakManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "flow/Runtime/GameCommand.h"
#include "race/KnockOut/WinStreakHelper.h"
#include "state/Economic/IOpenPopupReward.h"
#include "state/Feature/FeatureDataSO.h"
#include "state/Feature/KnockOutData.h"

namespace race {

int32_t WinStreakManager::OpenHash() {
    static const int32_t hash = engine::Animator::StringToHash("open");
    return hash;
}

int32_t WinStreakManager::IdleHash() {
    static const int32_t hash = engine::Animator::StringToHash("idle");
    return hash;
}

state::KnockOutData* WinStreakManager::KnockOut() const {
    return featureData ? featureData->KnockOutData() : nullptr;
}

void WinStreakManager::CurrentProgress(int32_t& point, int32_t& rewarded) const {
    point = 0;
    rewarded = 0;
    if (const state::KnockOutData* record = KnockOut()) record->GetCurrentProgress(point, rewarded);
}

// Keeps a streak inside PROGRESS_VALUE: the delayed view of streak 0 asks for -1 and gets entry 0,
// and a streak of 12 gets entry 10.
int32_t WinStreakManager::ClampedPoint(int32_t point) {
    return std::clamp(point, 0, kMaxPoint);
}

void WinStreakManager::UpdateCurrentContent() {
    int32_t point = 0, rewarded = 0;
    CurrentProgress(point, rewarded);
    UpdateChest(rewarded, point);
    UpdateProgress(point);
}

void WinStreakManager::UpdateDelayContent() {
    int32_t point = 0, rewarded = 0;
    CurrentProgress(point, rewarded);
    UpdateChest(rewarded, point - 1);
    UpdateProgress(point - 1);
}

// `rewarded` counts opened chests from the first one on, so 1 marks chest 0 as Claimed and leaves
// the other two to their point targets. A chest that meets neither test keeps the status it had.
void WinStreakManager::UpdateChest(int32_t rewarded, int32_t point) {
    for (size_t i = 0; i < chest.size(); ++i) {
        if (static_cast<int32_t>(i) < rewarded)
            chest[i].status = ChestStatus::Claimed;
        else if (point >= state::KnockOutData::POINT_TARGET[i])
            chest[i].status = ChestStatus::Clam;
    }
    UpdateGraphic();
}

void WinStreakManager::UpdateProgress(int32_t point) {
    if (progress) progress->SetValue(PROGRESS_VALUE[static_cast<size_t>(ClampedPoint(point))]);
    // Restarting the delay on each update leaves one pending idle start instead of several.
    if (m_IdleRoutine) StopCoroutine(m_IdleRoutine);
    m_IdleRoutine = StartCoroutine(IEChestIdle());
}

engine::Routine WinStreakManager::IEChestIdle() {
    co_await engine::WaitForSeconds(kIdleDelay);
    ChestIdle();
}

void WinStreakManager::UpdateGraphic() {
    for (const ChestGraphic& graphic : chest) {
        const bool claimed = graphic.status == ChestStatus::Claimed;
        if (graphic.chest) graphic.chest->SetActive(!claimed);
        if (graphic.check) graphic.check->SetActive(claimed);
    }
}

void WinStreakManager::ChestIdle() {
    for (size_t i = 0; i < chest.size(); ++i) {
        if (chest[i].status == ChestStatus::Claimed || !chest[i].animator) continue;
        // The different start offsets, 0.6, 0.4 and 0.2, keep the chests from moving in step.
        chest[i].animator->Play(IdleHash(), 0, kIdleStart[i]);
    }
}

void WinStreakManager::AnimationToCurrentContent() {
    int32_t point = 0, rewarded = 0;
    CurrentProgress(point, rewarded);
    // Past 10 the bar has no further step to play, so the overlay comes off and no chest is
    // claimed.
    if (point > kMaxPoint) {
        Travion::GameCommand::LoadingOff(kOverlay);
        return;
    }
    UpdateChest(rewarded, point);
    const engine::Ref<WinStreakManager> self(this);
    // The overlay comes off before Claim, because Claim puts it on again when a chest is due to
    // open. The component is tested again, since it may be gone when the tween ends.
    auto done = [self] {
        Travion::GameCommand::LoadingOff(kOverlay);
        if (self) self->Claim();
    };
    if (!progress) {
        done();
        return;
    }
    const engine::Ref<engine::Slider> slider = progress;
    engine::Tweens::To<float>([slider] { return slider ? slider->value() : 0.0f; },
                              [slider](float value) {
                                  if (slider) slider->SetValue(value);
                              },
                              PROGRESS_VALUE[static_cast<size_t>(ClampedPoint(point))], kTweenSeconds)
        .SetTarget(slider.Get())
        .OnComplete(done);
}

void WinStreakManager::Claim() {
    for (ChestGraphic& graphic : chest) {
        if (graphic.status != ChestStatus::Clam) continue;
        Travion::GameCommand::LoadingOn(kOverlay);
        // Marked before the animation ends, so another call passes on to the next reached chest.
        // The pictures aren't refreshed here, which leaves the closed chest visible while it
        // opens.
        graphic.status = ChestStatus::Claimed;
        if (graphic.animator) graphic.animator->Play(OpenHash());
        return;
    }
}

void WinStreakManager::OnClaimAnimationCompleted(int32_t index) {
    // Taken off before the record check, so taps get through again even without a record.
    Travion::GameCommand::LoadingOff(kOverlay);
    state::KnockOutData* record = KnockOut();
    if (!record) return;
    if (openPopupReward)
        openPopupReward->OpenPopupReward("knockout", "feature", record->GetRewardContent(index));
    record->Claim(index);
}

void WinStreakManager::OnClickChest(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(chest.size())) return;
    const ChestGraphic& graphic = chest[static_cast<size_t>(index)];
    // Only a chest still out of reach tells what it holds; a reached or opened one shows no
    // bubble.
    if (graphic.status != ChestStatus::NonClaim || !helper) return;
    const state::KnockOutData* record = KnockOut();
    if (!record) return;
    helper->ShowInfoCheck(graphic.chest.Get(), record->GetRewardContent(index));
}

}  // namespace race
