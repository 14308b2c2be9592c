/*
 * Drives the knock-out result screen from activation to release. OnActiveWithData stores the
 * result and fills the cup, title, rows and streak; OnShow fades in and plays the clip; animation
 * callbacks then pay a win's cash and move the streak on. The first tap slides the result out and
 * the LED offer in, and a second tap, a skip, a retry or the refocus after a claim leads to
 * Release. activeData is shared by these steps, and OnRelease takes its next callback to continue
 * the race flow.
 */
#include "race/KnockOut/PopupKnockOutCompletedManager.h"

#include <string>

#include "core/Extensions/StringUtil.h"
#include "core/GameUtilities/ComponentUtilities.h"
#include "core/Seams/RewardedAdsHook.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/ElementScripts/PopupKnockOutCompletedElement.h"
#include "flow/Runtime/GameCommand.h"
#include "race/KnockOut/KnockOutFinishLeaderboard.h"
#include "race/KnockOut/WinStreakManager.h"
#include "state/Economic/EconomicContent.h"
#include "state/Economic/IGetRewardLed.h"
#include "state/Economic/IOpenPopupReward.h"
#include "state/Economic/IUnlockLed.h"
#include "state/Feature/FeatureDataSO.h"
#include "state/Feature/KnockOutData.h"
#include "state/Finance/IIncreaseCash.h"
#include "state/GameInfo/IPlayerInfo.h"
#include "state/Vehicle/VehicleLedDataSO.h"

namespace race {
namespace {

engine::RectTransform* RectOf(engine::Component* component) {
    return component ? dynamic_cast<engine::RectTransform*>(component->transform()) : nullptr;
}

// Both anchor tweens are inserted at time 0, so the two corners move together and several rects
// added to one sequence slide at the same time. A null rect adds nothing.
void SlideAnchors(engine::Sequence& sequence, engine::RectTransform* rect, engine::Vector2 min,
                  engine::Vector2 max, float seconds) {
    if (!rect) return;
    engine::Tween toMin = engine::TweenAnchorMin(rect, min, seconds);
    toMin.SetEase(engine::Ease::InBack);
    sequence.Insert(0.0f, toMin);
    engine::Tween toMax = engine::TweenAnchorMax(rect, max, seconds);
    toMax.SetEase(engine::Ease::InBack);
    sequence.Insert(0.0f, toMax);
}

}  // namespace

void PopupKnockOutCompletedManager::OnActiveWithData(const std::any& data) {
    // Data that does not convert falls back to a default result. The flags and keys of an earlier
    // showing are cleared too, so the first tap opens the LED offer again.
    activeData = Convert<LevelCompletedActiveData>(data).value_or(LevelCompletedActiveData{});
    tapToContinueReleaseCanvas = false;
    closeOnReFocus = false;
    uiUpdateKey.clear();
    if (cupImage) cupImage->SetSprite(activeData.isWin ? winCupSprite.Get() : loseCupSprite.Get());
    if (titleLabel) {
        titleLabel->SetTableEntryReference(activeData.isWin ? "victory" : "lose");
        titleLabel->RefreshString();
    }
    if (activeData.isWin) {
        // WinGame runs before UpdateWinUI, which reads the bot and updates the streak afterwards.
        if (state::KnockOutData* record = featureData ? featureData->KnockOutData() : nullptr)
            record->WinGame();
        UpdateWinUI();
    } else {
        UpdateLoseUI();
    }
}

void PopupKnockOutCompletedManager::UpdateLoseUI() {
    std::string botName, botFlag;
    if (const state::KnockOutData* record = featureData ? featureData->KnockOutData() : nullptr)
        record->GetBotInfo(botName, botFlag);
    if (leaderboard) {
        if (playerInfo) leaderboard->SetLose(playerInfo->GetPlayerName(), playerInfo->GetFlag());
        leaderboard->SetWin(botName, botFlag);
    }
    if (winStreakManager) winStreakManager->UpdateCurrentContent();
}

void PopupKnockOutCompletedManager::UpdateWinUI() {
    std::string botName, botFlag;
    if (const state::KnockOutData* record = featureData ? featureData->KnockOutData() : nullptr)
        record->GetBotInfo(botName, botFlag);
    if (leaderboard) {
        if (playerInfo) leaderboard->SetWin(playerInfo->GetPlayerName(), playerInfo->GetFlag());
        leaderboard->SetLose(botName, botFlag);
    }
    Travion::GameCommand::LoadingOn(kOverlay);
    // A win prepares the streak here and OnAnimationCupCompleted moves it on later; a loss goes
    // straight to the current content.
    if (winStreakManager) winStreakManager->UpdateDelayContent();
    if (animationCup) animationCup->SetActive(true);
}

// safeView stays hidden during the fade and PlayShowClip shows it. Without a CanvasGroup that step
// runs at once, so OnShowCompleted is reached either way.
void PopupKnockOutCompletedManager::OnShow() {
    if (safeView) safeView->gameObject()->SetActive(false);
    if (rewardText)
        rewardText->SetText(core::StringUtil::FormatWith(rewardText->text(), std::to_string(WinCashReward)));
    auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!group) {
        PlayShowClip();
        return;
    }
    group->SetAlpha(0.0f);
    engine::Tween fade = engine::TweenFade(group, 1.0f, kFadeSeconds);
    fade.SetEase(engine::Ease::InSine).OnComplete([self = engine::Ref<PopupKnockOutCompletedManager>(this)] {
        if (self) self->PlayShowClip();
    });
}

void PopupKnockOutCompletedManager::PlayShowClip() {
    if (showAnimation)
        showAnimation->Play(activeData.isWin ? "Completed_KnockOutWin" : "Completed_KnockOutLose");
    if (safeView) safeView->gameObject()->SetActive(true);
    OnShowCompleted();
}

void PopupKnockOutCompletedManager::OnHide() {
    engine::RectTransform* view = safeView.Get();
    if (!view) {
        OnHideCompleted();
        return;
    }
    engine::Sequence slide = engine::Tweens::NewSequence();
    // Shifts the view left and keeps its vertical anchors: horizontal anchors of 0 and 1 become -1
    // and 0, one full parent width.
    SlideAnchors(slide, view, {-1.0f, view->anchorMin().y}, {0.0f, view->anchorMax().y}, kSlideSeconds);
    slide.OnComplete([self = engine::Ref<PopupKnockOutCompletedManager>(this)] {
        if (self) self->OnHideCompleted();
    });
}

void PopupKnockOutCompletedManager::OnAnimationCompleted() {
    if (!activeData.isWin) return;
    // The keys are stored before attachMotion is switched on, so a call to ActiveUIUpdateKey
    // during the motion finds them. A payment that returns no value leaves the list empty.
    if (rewardCash)
        uiUpdateKey = rewardCash->IncreaseFinanceCash(WinCashReward, "knockout_completed", "feature")
                          .value_or(std::vector<core::UiUpdateKey>{});
    if (attachMotion) attachMotion->SetActive(true);
}

void PopupKnockOutCompletedManager::ActiveUIUpdateKey() {
    std::vector<core::UiUpdateKey> keys;
    // Swapping empties the member before the callbacks run, so a repeated call does not run the
    // same keys twice.
    keys.swap(uiUpdateKey);
    for (const core::UiUpdateKey& key : keys) {
        if (key) key(0.25f);
    }
}

void PopupKnockOutCompletedManager::OnAnimationCupCompleted() {
    if (winStreakManager) winStreakManager->AnimationToCurrentContent();
    if (tapToContinue) StartCoroutine(tapToContinue->IEShowEnableClickRealTime(1.0f));
}

// Works in two stages: the first tap swaps the result for the LED offer and sets
// tapToContinueReleaseCanvas, and the next tap releases the popup.
void PopupKnockOutCompletedManager::OnClickTapToContinue() {
    if (tapToContinueReleaseCanvas) {
        Release();
        return;
    }
    if (tapToContinue) {
        tapToContinue->Hide();
        StartCoroutine(tapToContinue->IEShowEnableClickRealTime(2.0f));
    }
    // The offer is chosen before its view is activated, so the view appears with its picture and
    // buttons already set.
    GetLed();
    if (unlockLedView) unlockLedView->gameObject()->SetActive(true);
    tapToContinueReleaseCanvas = true;
    engine::Sequence slide = engine::Tweens::NewSequence();
    // An anchor x of -0.5 lies half a parent width left of the parent's edge. The leaderboard ends
    // at -1 to 0, also outside, while the LED view ends at 0 to 1 and fills the parent.
    SlideAnchors(slide, RectOf(rewardText.Get()), {-0.5f, 0.5f}, {-0.5f, 0.5f}, kSlideSeconds);
    SlideAnchors(slide, RectOf(winStreakManager.Get()), {-0.5f, 0.5f}, {-0.5f, 0.5f}, kSlideSeconds);
    SlideAnchors(slide, RectOf(leaderboard.Get()), {-1.0f, 0.5f}, {0.0f, 0.5f}, kSlideSeconds);
    SlideAnchors(slide, unlockLedView.Get(), {0.0f, 0.0f}, {1.0f, 1.0f}, kSlideSeconds);
}

// Picks the offer and resets the previous one first, so without a reward source the result is cash
// behind an advert. A null ledReward stands for cash from here on, and RewardLed makes the same
// test.
void PopupKnockOutCompletedManager::GetLed() {
    ledReward = nullptr;
    isFirstReward = false;
    if (getRewardLed) {
        const state::RewardPick<state::VehicleLedDataSO> pick = getRewardLed->GetLedReward();
        ledReward = pick.item;
        isFirstReward = pick.isFirstReward;
    }
    if (claimFreeButton) claimFreeButton->SetActive(isFirstReward);
    if (!ledReward) {
        if (ledImage) {
            ledImage->SetSprite(cashSprite.Get());
            core::ComponentUtilities::SetMaxSize(ledImage.Get(), kCashMaxSize);
        }
        if (cashAmount) cashAmount->SetText(std::to_string(LEDCashReward));
        return;
    }
    if (ledImage) ledImage->SetSprite(ledReward->graphic);
}

// A first reward is given directly; others go through ShowRewardAds, and the Ref is tested in case
// the popup is gone when the advert ends.
void PopupKnockOutCompletedManager::OnClickClaimLed() {
    if (isFirstReward) {
        RewardLed();
        return;
    }
    ShowRewardAds(
        [self = engine::Ref<PopupKnockOutCompletedManager>(this)] {
            if (self) self->RewardLed();
        },
        "reward_led");
}

void PopupKnockOutCompletedManager::RewardLed() {
    // Set before the reward call, so a refocus that follows it closes this popup.
    closeOnReFocus = true;
    if (!ledReward) {
        const state::EconomicContent cash{core::ItemType::Cash, LEDCashReward};
        // The span points at the local cash value, so it is valid just until this function
        // returns.
        if (openPopupReward) openPopupReward->OpenPopupReward("reward_led", "ads", std::span(&cash, 1));
        return;
    }
    if (unlockLed) unlockLed->UnlockLed(ledReward);
}

void PopupKnockOutCompletedManager::OnReFocus() {
    if (winStreakManager) winStreakManager->UpdateGraphic();
    if (!closeOnReFocus) return;
    closeOnReFocus = false;
    Release();
}

void PopupKnockOutCompletedManager::OnClickSkipButton() {
    Release();
}

void PopupKnockOutCompletedManager::OnClickResetLevel() {
    // A won race has nothing to retry: the streak must not fall back to its value before the win.
    if (activeData.isWin) return;
    ShowRewardAds(
        [self = engine::Ref<PopupKnockOutCompletedManager>(this)] {
            if (!self) return;
            // The level's own reset callback runs first, then the record is reset, and the popup
            // is released last, while activeData is still needed.
            if (self->activeData.resetLevel) self->activeData.resetLevel();
            if (state::KnockOutData* record = self->featureData ? self->featureData->KnockOutData() : nullptr)
                record->ResetLevel();
            self->Release();
        },
        "reset_knock_out");
}

// Without an advert hook the reward callback is dropped with a warning, so nothing is granted and
// the popup stays open.
void PopupKnockOutCompletedManager::ShowRewardAds(std::function<void()> reward, const char* placement) {
    core::IRewardedAdsHook* ads = core::RewardedAdsHook::Get();
    if (!ads) {
        engine::Debug::LogWarning(std::string("No rewarded advert for ") + placement);
        return;
    }
    ads->ShowRewardAds(std::move(reward), placement);
}

void PopupKnockOutCompletedManager::OnRelease(bool /*isReleaseImmediately*/) {
    // The callback is taken out and cleared before it is called, so a second release, even one
    // made from inside it, does not continue the chain again.
    std::function<void()> next = std::move(activeData.next);
    activeData.next = nullptr;
    if (next) next();
}

void PopupKnockOutCompletedManager::Release() {
    Travion::GameCommand::Release<Travion::PopupKnockOutCompletedElement>().Build();
}

}  // namespace race
