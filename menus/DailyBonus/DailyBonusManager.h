#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "core/Localization/LocalizedTextComponent.h"
#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "flow/ElementScripts/PopupDailyBonusElement.h"
#include "flow/Runtime/Components/TravionUICanvas.h"
#include "services/KestrunTracking/DAILY_GIFT.h"

namespace state {
class DailyBonusConfig;
class EconomicEventChannelSO;
}  // namespace state

namespace menus {

// The daily bonus popup: the seven day cards, the claim by the tap (after an interstitial), the doubled
// claim and the skip of the wait (each after a rewarded advert), and the countdown to the next claim.
// Each claim's reward screen refocuses it, and it refreshes then.
class DailyBonusManager : public Travion::TravionUICanvas {
public:
    static constexpr float kClaimLock = 1.0f;           // game seconds in which a second claim is dropped
    static constexpr float kRefreshAfterReveal = 0.5f;  // from the seventh-day car's reveal to the refresh
    static constexpr float kCountdownInterval = 1.0f;   // real seconds between countdown texts
    static constexpr int kFinanceSortingOrder = 6;      // the currency bar above the popup
    static constexpr int32_t kDayThreeCarClaims = 2;    // claims made when the day-3 car is due: no doubling
    static constexpr const char* kTimeVariable = "time";
    static constexpr const char* kTapToClaim = "tap_to_claim";
    static constexpr const char* kTapToContinue = "tap_to_continue";
    static constexpr const char* kClaimPlacement = "Claim_dailybonus";
    static constexpr const char* kClaimX2Placement = "Claimx2_dailybonus";
    static constexpr const char* kNextDayPlacement = "Next_dailybonus";

    // "m:ss" below an hour, else "h:mm:ss", of the whole seconds.
    static std::string HandleText(double seconds);

    void OnActiveWithData(const std::any& data) override;
    void OnRelease(bool isReleaseImmediately) override;
    void OnReFocus() override;
    void OnEnable() override;
    void OnDisable() override;

    // Shows the claimable or waiting state; with resetItems every day card refreshes.
    void UiUpdate(bool resetItems);
    // Claims with the multiplier unless a claim was made within the last second.
    void HandleClaimReward(int32_t m);

    // ------------------------------------------------------------------ bound in the template
    // The tap: claims when due (after an interstitial), else closes the popup.
    void OnClick_Claim();
    void OnClick_ClaimX2();
    void OnClick_NextDay();

    // ------------------------------------------------------------------ set in the template
    engine::Ref<engine::GameObject> container;                 // holds the day cards
    state::EconomicEventChannelSO* economicChannel = nullptr;  // leads to the daily bonus rules
    engine::Ref<core::TapToContinueAnimation> tapToContinue;
    engine::Ref<core::LocalizedTextComponent> txtTime;  // the countdown, variable "time"
    engine::Ref<core::LocalizedTextComponent> textTapToContinue;
    engine::Ref<engine::GameObject> buttonX2;
    engine::Ref<engine::GameObject> buttonNextDay;

    // ------------------------------------------------------------------ run time
    bool isReadyDailyBonus = false;
    Travion::PopupDailyBonusElement::ActiveData sendData;  // the payload
    std::function<void()> OnRefocusCallback;               // the seventh-day car's garage reveal
    float timeClaim = 0.0f;                                // game time before which a claim is dropped

private:
    state::DailyBonusConfig* Config() const;
    Kestrun::Tracking::DAILY_GIFT::FROM Origin() const;
    void ShowTapToContinue();
    engine::Routine IEUpdateLater(float seconds);
};

}  // namespace menus
