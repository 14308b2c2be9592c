/*
 * Runs the daily bonus popup around one question: is the bonus due now? Opening stores the
 * payload, lifts the currency bar and calls UiUpdate, which asks the rules object and sets the
 * texts, buttons and countdown to match. Both claim buttons end in HandleClaimReward, and the
 * reveal it may get back waits in OnRefocusCallback until OnReFocus. The advert and countdown
 * callbacks hold a Ref to the popup and test it, because they can run after the popup is gone.
 */
#include "menus/DailyBonus/DailyBonusManager.h"

#include <utility>

#include "ads/InAppAdvertising/IAAController.h"
#include "core/GameUtilities/DateTimeUtilities.h"
#include "core/Seams/RewardedAdsHook.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "menus/DailyBonus/DailyBonusItem.h"
#include "state/DailyBonus/DailyBonusConfig.h"

namespace menus {
namespace {

using Self = engine::Ref<DailyBonusManager>;
using FROM = Kestrun::Tracking::DAILY_GIFT::FROM;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

std::string DailyBonusManager::HandleText(double seconds) {
    return core::DateTimeUtilities::FormatH2M2S2(seconds, ":");
}

state::DailyBonusConfig* DailyBonusManager::Config() const {
    return DailyBonusOf(economicChannel);
}

FROM DailyBonusManager::Origin() const {
    return sendData.isClick ? FROM::_home_screen : FROM::_auto_show;
}

void DailyBonusManager::OnEnable() {
    TravionUICanvas::OnEnable();
    // Added on enable and removed with the same pair on disable, so a popup that is shown again
    // does not get the call twice.
    if (delegates) delegates->OnShowCompleted.Add(this, &DailyBonusManager::ShowTapToContinue);
}

void DailyBonusManager::OnDisable() {
    if (delegates) delegates->OnShowCompleted.Remove(this, &DailyBonusManager::ShowTapToContinue);
    TravionUICanvas::OnDisable();
}

void DailyBonusManager::ShowTapToContinue() {
    if (core::TapToContinueAnimation* tap = tapToContinue.Get()) tap->ShowEnableClick();
}

void DailyBonusManager::OnActiveWithData(const std::any& data) {
    // A payload that does not convert becomes a default one, so nothing from the previous opening
    // stays in sendData.
    sendData = Convert<Travion::PopupDailyBonusElement::ActiveData>(data).value_or(
        Travion::PopupDailyBonusElement::ActiveData{});
    if (engine::Canvas* bar = sendData.financeCanvas.Get()) {
        bar->SetOverrideSorting(true);
        bar->SetSortingOrder(kFinanceSortingOrder);
    }
    Kestrun::Tracking::DAILY_GIFT::_OPEN(Origin());
    UiUpdate(false);
}

void DailyBonusManager::UiUpdate(bool resetItems) {
    // Switching the container off and on fires OnEnable on the day cards in it, and that is where
    // they redraw.
    if (resetItems) {
        SetShown(container, false);
        SetShown(container, true);
    }
    state::DailyBonusConfig* daily = Config();
    // Filled by IsReadyDailyBonus with the wait that is left; the countdown below starts from it.
    double seconds = 0.0;
    isReadyDailyBonus = daily && daily->IsReadyDailyBonus(seconds);
    if (core::LocalizedTextComponent* tapText = textTapToContinue.Get()) {
        tapText->SetTableEntryReference(isReadyDailyBonus ? kTapToClaim : kTapToContinue);
        tapText->RefreshString();
    }
    // Readiness implies a config, so the dereference is sound. With the index at 2 the doubling
    // button stays hidden even though the bonus is due.
    SetShown(buttonX2, isReadyDailyBonus && daily->GetCurrentIndex() != kDayThreeCarClaims);
    SetShown(buttonNextDay, daily && !isReadyDailyBonus && daily->IsReadyNextDay());
    core::LocalizedTextComponent* time = txtTime.Get();
    if (isReadyDailyBonus || !daily) {
        if (time) time->gameObject()->SetActive(false);
        return;
    }
    // Ends the countdown of an earlier refresh, so two of them never write to the same text. It
    // also cancels a pending IEUpdateLater, whose work this refresh has just done.
    StopAllCoroutines();
    if (!time) return;
    time->gameObject()->SetActive(true);
    StartCoroutine(core::DateTimeUtilities::CountDownRealtime(time, kTimeVariable, seconds, &HandleText,
                                                              kCountdownInterval, [self = Self(this)] {
                                                                  if (self) self->UiUpdate(true);
                                                              }));
}

void DailyBonusManager::OnClick_Claim() {
    if (!isReadyDailyBonus) {
        ReleaseCanvas();
        return;
    }
    // Shared by both branches below: it runs after the interstitial, or at once when there is no
    // advert controller, so a missing controller does not block the claim.
    auto claim = [self = Self(this)] {
        if (self) self->HandleClaimReward(1);
    };
    if (Kestrun::IAAController* ads = Kestrun::IAAController::Instance()) {
        ads->ShowInterstitialAds(std::move(claim), kClaimPlacement, false);
    } else {
        claim();
    }
}

void DailyBonusManager::OnClick_ClaimX2() {
    core::IRewardedAdsHook* ads = core::RewardedAdsHook::Get();
    // Without the advert hook the tap does nothing; the doubled reward is granted only from the
    // advert's callback.
    if (!ads) return;
    ads->ShowRewardAds(
        [self = Self(this)] {
            if (self) self->HandleClaimReward(2);
        },
        kClaimX2Placement);
}

void DailyBonusManager::OnClick_NextDay() {
    core::IRewardedAdsHook* ads = core::RewardedAdsHook::Get();
    if (!ads) return;
    ads->ShowRewardAds(
        [self = Self(this)] {
            DailyBonusManager* popup = self.Get();
            state::DailyBonusConfig* daily = popup ? popup->Config() : nullptr;
            if (!daily) return;
            Kestrun::Tracking::DAILY_GIFT::_SKIP(popup->Origin());
            // The refresh must follow NextDay, since it reads the readiness that the skip has
            // changed.
            daily->NextDay();
            popup->UiUpdate(true);
        },
        kNextDayPlacement);
}

void DailyBonusManager::HandleClaimReward(int32_t m) {
    state::DailyBonusConfig* daily = Config();
    const float now = engine::Time::time();
    // A claim at 12.0 sets timeClaim to 13.0, so a callback at 12.4 is dropped here while one at
    // 13.0 goes on to the check below.
    if (!daily || now < timeClaim) return;
    // A late second advert callback finds the bonus no longer due and grants nothing.
    double seconds = 0.0;
    if (!daily->IsReadyDailyBonus(seconds)) return;
    timeClaim = now + kClaimLock;
    OnRefocusCallback = daily->HandleClaimReward(m, Origin());
}

void DailyBonusManager::OnReFocus() {
    // Taking the callback out empties the member, so a reveal runs once and the next refocus is a
    // plain refresh.
    std::function<void()> reveal = std::exchange(OnRefocusCallback, nullptr);
    if (!reveal) {
        UiUpdate(true);
        return;
    }
    // The cards are redrawn half a second into the reveal instead of at once.
    StartCoroutine(IEUpdateLater(kRefreshAfterReveal));
    reveal();
}

engine::Routine DailyBonusManager::IEUpdateLater(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    UiUpdate(true);
}

void DailyBonusManager::OnRelease(bool /*isReleaseImmediately*/) {
    // Undoes the lift made in OnActiveWithData, so the bar sorts with its parent canvas again.
    if (engine::Canvas* bar = sendData.financeCanvas.Get()) bar->SetOverrideSorting(false);
}

}  // namespace menus
