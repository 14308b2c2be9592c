/*
 * Fills and animates the knock-out start popup. OnActive leads to UpdateUI, which reads the
 * feature record and player info, restarts the countdown and sets both names, flags and the
 * streak. OnShow and OnHide fade the root group, or finish at once when there is none.
 */
#include "race/KnockOut/PopupStartKnockOutManager.h"

#include <cmath>

#include <fmt/format.h>

#include "core/GameUtilities/DateTimeUtilities.h"
#include "engine/tween/UiTweens.h"
#include "race/KnockOut/WinStreakManager.h"
#include "state/Feature/FeatureDataSO.h"
#include "state/Feature/KnockOutData.h"
#include "state/GameInfo/IPlayerInfo.h"

namespace race {
namespace {

constexpr int64_t kTwoDays = 172800;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;

}  // namespace

std::string PopupStartKnockOutManager::HandleText(double seconds) {
    // NaN, infinite and negative times become 0, and the cap at 1e15 keeps the cast inside the
    // range of int64_t.
    const int64_t s =
        std::isfinite(seconds) && seconds > 0.0 ? static_cast<int64_t>(std::min(seconds, 1e15)) : 0;
    // Days appear from two days up: 200000 seconds gives 2d 07h 33m, while 90000 seconds still
    // reads 25h 00m 00s.
    if (s >= kTwoDays)
        return fmt::format("<sprite=0>{0}d {1:02}h {2:02}m", s / kDay, (s % kDay) / kHour, (s % kHour) / 60);
    if (s >= kHour) return fmt::format("<sprite=0>{0}h {1:02}m {2:02}s", s / kHour, (s % kHour) / 60, s % 60);
    return fmt::format("<sprite=0>{0}m {1:02}s", s / 60, s % 60);
}

void PopupStartKnockOutManager::SetUpCanvas() {
    TravionUICanvasWithAnimation::SetUpCanvas();
    // Added after the base set-up, on top of the order the canvas has by then.
    if (engine::Canvas* own = GetCanvas()) own->SetSortingOrder(own->sortingOrder() + kSortingOffset);
}

void PopupStartKnockOutManager::OnActive() {
    TravionUICanvasWithAnimation::OnActive();
    UpdateUI();
}

void PopupStartKnockOutManager::UpdateUI() {
    state::KnockOutData* record = featureData ? featureData->KnockOutData() : nullptr;
    const double remaining = record ? record->GetDurationTime().TotalSeconds() : 0.0;
    // Stops the earlier countdown first, so two routines do not write to the same text.
    if (m_Countdown) StopCoroutine(m_Countdown);
    if (timeCountdown) {
        // The end callback holds its own Ref to the text and does not need this popup.
        const engine::Ref<engine::Text> text = timeCountdown;
        m_Countdown = StartCoroutine(core::DateTimeUtilities::CountDownRealtime(
            timeCountdown.Get(), remaining, &PopupStartKnockOutManager::HandleText, 1.0f, [text] {
                if (text) text->SetText("");
            }));
    }
    if (playerInfo) {
        if (playerName) playerName->SetText(playerInfo->GetPlayerName());
        if (playerFlag)
            playerFlag->SetSprite(flagAtlas ? flagAtlas->GetSprite(playerInfo->GetFlag()) : nullptr);
    }
    std::string name, flag;
    // Without a record the strings stay empty, which clears a bot name left from before.
    if (record) record->GetBotInfo(name, flag);
    if (botName) botName->SetText(name);
    if (botFlag) botFlag->SetSprite(flagAtlas ? flagAtlas->GetSprite(flag) : nullptr);
    if (winStreak) winStreak->UpdateCurrentContent();
}

void PopupStartKnockOutManager::OnReFocus() {
    if (winStreak) winStreak->UpdateGraphic();
}

void PopupStartKnockOutManager::OnShow() {
    // Shared by both paths, so OnShowCompleted is reached with or without a fade.
    auto show = [self = engine::Ref<PopupStartKnockOutManager>(this)] {
        if (!self) return;
        if (self->safeView) self->safeView->gameObject()->SetActive(true);
        self->OnShowCompleted();
    };
    if (!rootGroup) {
        show();
        return;
    }
    rootGroup->SetAlpha(0.0f);
    engine::TweenFade(rootGroup.Get(), 1.0f, kShowSeconds).OnComplete(show);
}

void PopupStartKnockOutManager::OnHide() {
    if (!rootGroup) {
        OnHideCompleted();
        return;
    }
    engine::TweenFade(rootGroup.Get(), 0.0f, kHideSeconds)
        .OnComplete([self = engine::Ref<PopupStartKnockOutManager>(this)] {
            if (self) self->OnHideCompleted();
        });
}

}  // namespace race
