/*
 * Runs the gift popup from opening to release. Activation keeps the race director, draws the meter
 * at its old value and then saves the stepped one; once the show animation ends, a tween carries
 * the drawn fill up to the saved value. Below full the popup then releases itself, otherwise a
 * reward is picked and a claim button appears. The meter's real value lives in the saved game
 * info, and late callbacks check their reference to the popup before using it.
 */
#include "menus/Gift/GiftItemManager.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "core/Seams/RewardedAdsHook.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "flow/Runtime/GameCommand.h"
#include "platform/text/NumberFormat.h"
#include "race/GamePlay/GamePlayManager.h"
#include "services/KestrunTracking/PROGRESS_GIFT.h"
#include "state/Economic/EconomicDataSO.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/Feature/FeatureDataSO.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/Vehicle/VehicleWheelDataSO.h"

namespace menus {
namespace {

using Self = engine::Ref<GiftItemManager>;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

std::string Percent(float fill) {
    return platform::NumberFormat::Format(fill * 100.0f, "0") + "%";
}

}  // namespace

// Without saved data the meter reads as empty, so OnCompleteFillAmount only releases the popup and
// offers no reward.
float GiftItemManager::Gift() const {
    const state::GameInfoData* info = gameInfoData ? gameInfoData->Data().get() : nullptr;
    return info ? info->Gift() : 0.0f;
}

void GiftItemManager::SetGift(float value) {
    if (state::GameInfoData* info = gameInfoData ? gameInfoData->Data().get() : nullptr) info->SetGift(value);
}

// Runs at the release and again at the opening, in case a full meter was saved but the release
// never came. A partly filled meter is left as it is.
void GiftItemManager::EmptyFullMeter() {
    if (Gift() >= 1.0f) SetGift(0.0f);
}

// The order matters: UiUpdate has to draw the old fill before HandleGift saves the new one,
// because OnShowComplete animates from the drawn value to the saved one.
void GiftItemManager::OnActiveWithData(const std::any& data) {
    EmptyFullMeter();
    Kestrun::Tracking::PROGRESS_GIFT::OPEN_POPUP();
    manager = Convert<race::GamePlayManager*>(data).value_or(nullptr);
    UiUpdate();
    HandleGift();
}

void GiftItemManager::UiUpdate() {
    SetShown(giftView, true);
    if (engine::Image* icon = imageReward.Get())
        if (engine::Transform* rewardView = icon->transform()->parent())
            rewardView->gameObject()->SetActive(false);
    SetShown(cash, false);
    SetShown(buttonReward, false);
    SetShown(buttonRewardFree, false);
    ShowFill(Gift());
}

void GiftItemManager::HandleGift() {
    state::GiftFeatureData* settings = featureData ? featureData->Gift() : nullptr;
    const state::GameInfoData* info = gameInfoData ? gameInfoData->Data().get() : nullptr;
    const state::UserSegmentationData* segment = info ? info->UserSegmentData().get() : nullptr;
    const float laterStep =
        segment ? segment->GiftValueReward : state::UserSegmentationData().GiftValueReward;
    float step = laterStep;
    if (settings) {
        // The count is tested as it was before being lowered, and it keeps falling below 0. A
        // count of 1 gives this opening the bonus step and saves 0; the next opening takes the
        // segment's step and saves -1.
        const int32_t count = settings->bonusLevelCount;
        // A saved count can be anything: it must not wrap below the lowest int.
        if (count > std::numeric_limits<int32_t>::min()) settings->bonusLevelCount = count - 1;
        if (count > 0) step = settings->bonusValueReward;
    }
    // The clamp makes a full meter exactly 1, which the tests against 1.0 rely on: 0.9 plus a step
    // of 0.25 is saved as 1 and the excess is lost.
    SetGift(std::clamp(Gift() + step, 0.0f, 1.0f));
}

void GiftItemManager::OnShow() {
    Travion::GameCommand::LoadingOn(kShieldOverlay);
    const Self self(this);
    // The shield is taken off outside the popup check, so input comes back even if the popup has
    // gone by the time the animation ends.
    auto shown = [self] {
        Travion::GameCommand::LoadingOff(kShieldOverlay);
        if (GiftItemManager* popup = self.Get()) {
            popup->OnShowCompleted();
            popup->OnShowComplete();
        }
    };
    if (core::SmoothFeedbacks* show = showAnimation.Get()) {
        show->Execute(std::move(shown));
    } else {
        shown();
    }
}

void GiftItemManager::OnHide() {
    const Self self(this);
    if (core::SmoothFeedbacks* hide = hideAnimation.Get()) {
        hide->Execute([self] {
            if (GiftItemManager* popup = self.Get()) popup->OnHideCompleted();
        });
    } else {
        OnHideCompleted();
    }
}

void GiftItemManager::ShowFill(float fill) {
    if (engine::Image* meter = giftProgress.Get()) meter->SetFillAmount(fill);
    if (engine::Text* text = textAmount.Get()) text->SetText(Percent(fill));
}

void GiftItemManager::OnShowComplete() {
    const engine::Image* meter = giftProgress.Get();
    const float from = meter ? meter->fillAmount() : 0.0f;
    const Self self(this);
    // An earlier fill with the same id is stopped first, so that two tweens never drive the meter
    // together.
    engine::Tweens::Kill(GetInstanceID());
    engine::Tweens::Float(from, Gift(), kFillSeconds,
                          [self](float fill) {
                              if (GiftItemManager* popup = self.Get()) popup->ShowFill(fill);
                          })
        .SetEase(engine::Ease::Linear)
        .SetId(GetInstanceID())
        .OnComplete([self] {
            if (GiftItemManager* popup = self.Get()) popup->OnCompleteFillAmount();
        });
}

void GiftItemManager::OnCompleteFillAmount() {
    if (Gift() < 1.0f) {
        ReleaseCanvas();
        return;
    }
    if (engine::Text* text = textAmount.Get()) text->gameObject()->SetActive(false);
    HandleReward();
}

// The pick leads to one of three offers: a free wheel, a wheel for an advert, or cash for an
// advert.
void GiftItemManager::HandleReward() {
    const state::EconomicDataSO* economy = economicChannel ? economicChannel->Economic() : nullptr;
    const state::RewardPick<state::VehicleWheelDataSO> pick =
        economy ? economy->GetGiftReward() : state::RewardPick<state::VehicleWheelDataSO>{};
    rewardData = pick.item;
    // A catalogue of one wheel, owned, has no free wheel to give: cash for an advert instead.
    isFirstReward = pick.isFirstReward && rewardData;
    // Only the advert offers get the delayed way out; the free wheel is left by claiming it.
    if (!isFirstReward)
        if (core::TapToContinueAnimation* tap = tapToContinue.Get())
            StartCoroutine(tap->IEShowEnableClick(kTapDelay));
    SetShown(buttonReward, !isFirstReward);
    SetShown(buttonRewardFree, isFirstReward);
    SetShown(giftView, false);
    if (!rewardData) {
        // The upper bound is not drawn, so the offer runs from 20 * 10 = 200 to 34 * 10 = 340.
        // OnReward later pays this stored amount.
        randomAmountCash = engine::Random::Range(kCashMin, kCashEnd) * kCashStep;
        SetShown(cash, true);
        if (engine::Text* amount = cashAmount.Get()) amount->SetText(std::to_string(randomAmountCash));
        return;
    }
    if (engine::Image* icon = imageReward.Get()) {
        icon->SetSprite(rewardData->graphic);
        if (engine::Transform* rewardView = icon->transform()->parent())
            rewardView->gameObject()->SetActive(true);
    }
}

void GiftItemManager::OnClick_Reward() {
    if (isFirstReward) {
        OnRewardFirst();
        return;
    }
    core::IRewardedAdsHook* ads = core::RewardedAdsHook::Get();
    if (!ads) return;
    ads->ShowRewardAds(
        [self = Self(this)] {
            if (GiftItemManager* popup = self.Get()) popup->OnReward();
        },
        "unlock_rwgift");
}

void GiftItemManager::BeginClaim() {
    SetShown(buttonReward, false);
    SetShown(buttonRewardFree, false);
    // Stops the delayed prompt started in HandleReward, which could otherwise appear after the
    // Hide below, in the middle of the claim.
    StopAllCoroutines();
    if (core::TapToContinueAnimation* tap = tapToContinue.Get()) tap->Hide();
    Kestrun::Tracking::PROGRESS_GIFT::CLAIM_REWARD();
}

void GiftItemManager::OnRewardFirst() {
    if (state::GiftFeatureData* settings = featureData ? featureData->Gift() : nullptr)
        settings->needShowTutorial = true;
    BeginClaim();
    if (economicChannel) economicChannel->UnlockWheel(rewardData, false);
    ReleaseCanvas();
}

void GiftItemManager::OnReward() {
    BeginClaim();
    if (!rewardData) {
        if (financeData)
            financeData->IncreaseFinance(state::FinanceType::Cash, randomAmountCash, "gift", "feature");
        ReleaseCanvas();
        return;
    }
    // The garage shows the wheel over the popup, which closes when it is on top again.
    if (!economicChannel || !economicChannel->UnlockWheel(rewardData, true)) {
        ReleaseCanvas();
        return;
    }
    // Under the garage the way out cannot be reached; it is there when the garage could not open.
    if (core::TapToContinueAnimation* tap = tapToContinue.Get()) tap->ShowEnableClick();
}

void GiftItemManager::OnReFocus() {
    ReleaseCanvas();
}

// The meter is emptied before the director goes on, so the rest of the chain already finds it
// reset.
void GiftItemManager::OnRelease(bool /*isReleaseImmediately*/) {
    Kestrun::Tracking::PROGRESS_GIFT::CLOSE_POPUP();
    EmptyFullMeter();
    if (race::GamePlayManager* director = manager.Get()) director->HandleCompleted();
}

// Ends a fill that is still running, since its tween is not tied to the popup's lifetime.
void GiftItemManager::OnDestroy() {
    engine::Tweens::Kill(GetInstanceID());
    TravionUICanvasWithAnimation::OnDestroy();
}

}  // namespace menus
