/*
 * Presents the outcome of a street race and pays out a win. The payload starts the auto-advance
 * timer and enters the distance in the street record; when the fade-in ends, a win is credited and
 * a tween sequence counts up the bonus, the collected coins and their total. The doubling click
 * opens once that sequence completes, and an advert's reward credits the same sum again. The tap,
 * the timer and the end of the doubled coin fly all lead to Next, which acts once, and the release
 * of the popup hands control back to the race's director.
 */
#include "race/StreetScreens/StreetRacingLevelCompletedUIHandle.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "ads/InAppAdvertising/IAAController.h"
#include "core/Localization/LocalizedTextComponent.h"
#include "core/Motion/Attach/MultiAttachMotion.h"
#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/ElementScripts/PopupStreetRacingCompletedElement.h"
#include "flow/Runtime/GameCommand.h"
#include "platform/text/NumberFormat.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/Seams/StreetChallengeRequest.h"
#include "race/Street/StreetRacingTracking.h"
#include "race/StreetMap/StreetRacingMap.h"
#include "race/Track/MapSplineManager.h"
#include "state/Finance/IIncreaseCash.h"
#include "state/StreetRacing/IStreetRacingCompleted.h"

namespace race {
namespace {

void SetObjectActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

void ShowEntry(const engine::Ref<core::LocalizedTextComponent>& text, const char* entry) {
    if (core::LocalizedTextComponent* label = text.Get()) label->SetTableEntryReference(entry);
}

// Fades from the alpha the canvas has at the call. The setter looks the group up on each step,
// because the group may be destroyed while the tween still runs.
engine::Tween FadeCanvas(engine::CanvasGroup& canvas, float to) {
    engine::Tween fade = engine::Tweens::Float(canvas.alpha(), to, StreetRacingLevelCompletedUIHandle::kFadeTime,
                                               [group = engine::Ref<engine::CanvasGroup>(&canvas)](float alpha) {
                                                   if (engine::CanvasGroup* target = group.Get()) target->SetAlpha(alpha);
                                               });
    fade.SetEase(engine::Ease::InSine);
    return fade;
}

// Counts the text from 0 to the value, with the coin sprite.
engine::Tween CountUp(const engine::Ref<engine::Text>& text, float to) {
    // The lambda keeps its own copy of the reference, since the parameter does not outlive this
    // call while the tween does.
    return engine::Tweens::Float(0.0f, to, StreetRacingLevelCompletedUIHandle::kCountTime, [text](float value) {
        if (engine::Text* target = text.Get()) target->SetText(StreetRacingLevelCompletedUIHandle::CountText(value));
    });
}

}  // namespace

std::string StreetRacingLevelCompletedUIHandle::CountText(float value) {
    // In the default rounding mode halves go to the even number, so 2.5 reads 2 and 3.5 reads 4.
    // NaN and infinity read 0, because converting them to an integer is undefined.
    const float whole = std::nearbyint(value);
    return fmt::format("{} <sprite=1>", std::isfinite(whole) ? static_cast<int64_t>(whole) : 0);
}

void StreetRacingLevelCompletedUIHandle::OnActiveWithData(const std::any& data) {
    sendData = Convert<StreetRacingCompletedData>(data).value_or(StreetRacingCompletedData{});
    // The timer runs from the arrival of the payload and not from the end of the count-up.
    StartCoroutine(IENext());
    if (engine::Image* picture = mapGraphic.Get()) {
        // With no current map, or one of another kind, the cast gives null and the picture is left
        // without a sprite.
        const auto* street = dynamic_cast<const StreetRacingMap*>(MapSplineManager::current());
        picture->SetSprite(street ? street->titleImage.Get() : nullptr);
    }
    canClickX2 = false;
    // The record takes kilometres, so 2500 travelled goes in as 2.5. What it returns is the total
    // shown below; without a record totalKm keeps the value it had.
    if (state::IStreetRacingCompleted* record = levelCompleted.Value())
        totalKm = record->LevelCompleted(sendData.distanceTraveled / 1000.0f, sendData.isWin, sendData.isReplay);
    // Only a loss outside a replay raises this shared flag. A win or a replay leaves it as it
    // stands and does not clear it.
    if (!sendData.isWin && !sendData.isReplay) StreetForceOpenPopupChallenge() = true;
    if (core::LocalizedTextComponent* distance = distanceDrivenText.Get()) {
        distance->SetVariable("amount", platform::NumberFormat::Format(totalKm, "0.0"));
        distance->RefreshString();
    }
    using Result = StreetRacingTracking::Result;
    StreetRacingTracking::EndLevel(sendData.crashTime, sendData.timeUpTime, sendData.isWin ? Result::Win : Result::Lose,
                                   sendData.isWin ? "" : sendData.lostByCrash ? "crash" : "time_out");
}

engine::Routine StreetRacingLevelCompletedUIHandle::IENext() {
    co_await engine::WaitForSeconds(kAutoNextSeconds);
    // A doubling advert on screen still has its reward to give.
    co_await engine::WaitWhile([] { return Kestrun::IAAController::IsAdsShowing(); });
    // A tap may have moved on during the wait; the isNext guard then turns this call into nothing.
    Next();
}

void StreetRacingLevelCompletedUIHandle::OnShow() {
    // Both routes end here: after the fade, or at once when there is no canvas. A win is credited
    // inside ShowCompleted, so it must be reached either way.
    const auto shown = [self = engine::Ref<StreetRacingLevelCompletedUIHandle>(this)] {
        if (StreetRacingLevelCompletedUIHandle* popup = self.Get()) popup->ShowCompleted();
    };
    engine::CanvasGroup* canvas = parentCanvas.Get();
    if (!canvas) {
        shown();
        return;
    }
    canvas->SetAlpha(0.0f);
    // The popup serves as the tween's id, which is how OnDestroy finds the fade and kills it.
    FadeCanvas(*canvas, 1.0f).SetId(this).OnComplete(shown);
}

void StreetRacingLevelCompletedUIHandle::OnHide() {
    const auto hidden = [self = engine::Ref<StreetRacingLevelCompletedUIHandle>(this)] {
        if (StreetRacingLevelCompletedUIHandle* popup = self.Get()) popup->OnHideCompleted();
    };
    engine::CanvasGroup* canvas = parentCanvas.Get();
    if (!canvas) {
        hidden();
        return;
    }
    // The hide is reported 0.45 s after it begins: 0.15 s of delay and 0.3 s of fade.
    FadeCanvas(*canvas, 0.0f).SetDelay(kHideDelay).SetId(this).OnComplete(hidden);
}

// The fades are killed through their id. The sequence is given none, so it has to be killed
// through its own handle.
void StreetRacingLevelCompletedUIHandle::OnDestroy() {
    engine::Tweens::Kill(this);
    showAnimation.Kill();
    StopAllCoroutines();
}

// Pays the collected coins plus the win bonus, so 350 collected gives 350 + 200 = 550. Each credit
// replaces the counter updates of the one before, and a wallet that returns no value leaves the
// list empty.
void StreetRacingLevelCompletedUIHandle::Credit() {
    state::IIncreaseCash* wallet = increaseCash.Value();
    if (!wallet) return;
    uiUpdateKey = wallet->IncreaseFinanceCash(sendData.cashCollect + kCountRewardCash, kPlacement, kGroup)
                      .value_or(std::vector<core::UiUpdateKey>{});
}

void StreetRacingLevelCompletedUIHandle::PlayRewardFly() {
    core::MultiAttachMotion* fly = rewardMotion.Get();
    if (!fly) return;
    fly->activeCount = kFlyingCoins;
    fly->gameObject()->SetActive(true);
    fly->Play();
}

void StreetRacingLevelCompletedUIHandle::ShowCompleted() {
    OnShowCompleted();
    const bool win = sendData.isWin;
    // Credited before the sequence is built, so that the counter updates are in place by the time
    // the coins fly.
    if (win) Credit();
    ShowEntry(finishTitle, win ? "finish" : "fail");
    ShowEntry(tapToContinueText, win ? "tap_to_continue" : "mission_failed");

    const engine::Ref<StreetRacingLevelCompletedUIHandle> self(this);
    const auto bonus = static_cast<float>(sendData.cashCollect);
    const auto reward = static_cast<float>(kCountRewardCash);
    // A sequence from an earlier show would go on writing to the same labels.
    showAnimation.Kill();
    showAnimation = engine::Tweens::NewSequence();
    if (engine::Transform* label = finishLabel.Get()) {
        // The label starts with no width and 60% of its height, so it mainly opens sideways.
        // OutBack carries it a little past full size before it settles.
        label->SetLocalScale({0.0f, 0.6f, 1.0f});
        engine::Tween grow = engine::TweenScale(label, 1.0f, kCountTime);
        grow.SetEase(engine::Ease::OutBack);
        showAnimation.Insert(0.0f, grow);
    }
    for (const engine::Ref<engine::Text>& count : {countCashView, countBonusView, textTotalCashView})
        if (engine::Text* text = count.Get()) text->SetText("");
    const struct {
        float at;
        engine::Ref<engine::GameObject> view;
        engine::Ref<engine::Text> count;
        float to;
    } counts[] = {{0.3f, rewardCashView, countCashView, reward},
                  {0.6f, bonusCashView, countBonusView, bonus},
                  {0.9f, totalCashView, textTotalCashView, bonus + reward}};
    // Each count lasts 0.3 s and the starts lie 0.3 s apart, so one ends as the next begins and
    // the total is done at 1.2 s. With 350 collected the three texts end on 200, 350 and 550.
    for (const auto& count : counts) {
        showAnimation.InsertCallback(count.at, [view = count.view] { SetObjectActive(view, true); });
        showAnimation.Insert(count.at, CountUp(count.count, count.to));
    }
    if (win) {
        showAnimation.InsertCallback(0.9f, [self] {
            if (self) self->PlayRewardFly();
        });
        // The doubling button waits until the total has finished counting.
        showAnimation.InsertCallback(1.2f, [self] {
            if (self) SetObjectActive(self->buttonClaim, true);
        });
    } else if (engine::Transform* lost = textLost.Get()) {
        // Shrunk before the callback activates it at 0.9 s, so it does not flash at full size
        // before the tween takes over.
        lost->SetLocalScale(engine::Vector3::zero());
        showAnimation.InsertCallback(0.9f, [lost = engine::Ref<engine::Transform>(lost)] {
            if (lost) lost->gameObject()->SetActive(true);
        });
        showAnimation.Insert(0.9f, engine::TweenScale(lost, 1.0f, kLostScaleTime));
    }
    // canClickX2 is raised after a loss too, which is why OnClick_ClaimX2 also checks isWin.
    showAnimation.OnComplete([self] {
        StreetRacingLevelCompletedUIHandle* popup = self.Get();
        if (!popup) return;
        popup->canClickX2 = true;
        if (core::TapToContinueAnimation* tap = popup->tapToContinue.Get())
            popup->StartCoroutine(tap->IEShowEnableClickRealTime(kTapDelay));
    });
}

// Acts once per credit: activeEffect starts true for the first one, and the advert's reward raises
// it again for the second. Empty update functions are skipped.
void StreetRacingLevelCompletedUIHandle::ActiveUIUpdateKey() {
    if (!activeEffect) return;
    activeEffect = false;
    for (const core::UiUpdateKey& key : uiUpdateKey)
        if (key) key(kCounterUpdateTime);
    SetObjectActive(fireWork, true);
}

void StreetRacingLevelCompletedUIHandle::OnClick_ClaimX2() {
    // Only a win is credited, so only a win doubles.
    if (!canClickX2 || !sendData.isWin) return;
    Kestrun::IAAController* ads = Kestrun::IAAController::Instance();
    if (!ads) return;
    ads->ShowRewardAds(
        [self = engine::Ref<StreetRacingLevelCompletedUIHandle>(this)] {
            StreetRacingLevelCompletedUIHandle* popup = self.Get();
            // The flag is cleared here and not at the click, so the button stays usable until a
            // reward really arrives. Checking it again keeps a second reward from crediting the
            // coins twice.
            if (!popup || !popup->canClickX2) return;
            popup->canClickX2 = false;
            SetObjectActive(popup->buttonClaim, false);
            // The listener is added only now, so the first fly leaves the popup open and the
            // doubled one closes it. Without a fly, the tap or the timer has to move on.
            if (core::MultiAttachMotion* fly = popup->rewardMotion.Get())
                fly->OnCompleted.Add([self] {
                    if (StreetRacingLevelCompletedUIHandle* live = self.Get()) live->Next();
                });
            popup->PlayRewardFly();
            popup->activeEffect = true;
            popup->Credit();
        },
        kDoublePlacement);
}

void StreetRacingLevelCompletedUIHandle::Next() {
    if (isNext) return;
    // Set before the mode change and the release, so a call that comes back in during either
    // returns at once.
    isNext = true;
    if (GamePlayModeManagerSO* modes = gamePlayMode.Get()) modes->ChangeToDefaultMode();
    Travion::GameCommand::Release<Travion::PopupStreetRacingCompletedElement>().Build();
}

// The handover sits here and not in Next, so a release that Next did not ask for still lets the
// director carry on.
void StreetRacingLevelCompletedUIHandle::OnRelease(bool) {
    if (IHandleCompletedRacing* director = sendData.handleCompletedRacing.Get()) director->HandleCompleted();
}

}  // namespace race
