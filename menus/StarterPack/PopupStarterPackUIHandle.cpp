/*
 * Fills the starter-pack popup when it opens and closes it when the pack's time runs out. Awake
 * finds the pack's owner; OnActiveWithData then records who opened the popup, reports the showing,
 * fetches or creates the pack and hands an offer id to each card. The record of who opened it
 * lives outside the instance, so it can be read without holding the popup.
 */
#include "menus/StarterPack/PopupStarterPackUIHandle.h"

#include "core/GameUtilities/Clock.h"
#include "core/GameUtilities/DateTimeUtilities.h"
#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResettableState.h"
#include "menus/StarterPack/StarterPackOffer.h"
#include "services/KestrunTracking/PackTracking.h"
#include "state/GameInfo/IStarterPackController.h"
#include "state/GameInfo/StarterPackData.h"

namespace menus {
namespace {

using core::DateTimeUtilities;

constexpr float kTickSeconds = 1.0f;

struct OpenedBy {
    bool isUserClickStarterPack = false;  // the open popup was opened by the player
};

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

bool PopupStarterPackUIHandle::IsUserClickStarterPack() {
    return engine::ResettableState<OpenedBy>().isUserClickStarterPack;
}

void PopupStarterPackUIHandle::SetIsUserClickStarterPack(bool value) {
    engine::ResettableState<OpenedBy>().isUserClickStarterPack = value;
}

void PopupStarterPackUIHandle::Awake() {
    TravionUICanvas::Awake();
    // The cast gives null for an unset asset or one without this interface; opening the popup then
    // stops after the tracking call.
    packController = dynamic_cast<state::IStarterPackController*>(packControllerSO);
}

void PopupStarterPackUIHandle::OnActiveWithData(const std::any& data) {
    // A payload that does not convert to a bool counts as not opened by the player.
    const bool isUserOpen = Convert<bool>(data).value_or(false);
    SetIsUserClickStarterPack(isUserOpen);
    Kestrun::Tracking::PackTracking::_SHOW_POPUP_IAP(isUserOpen, "starter_pack", "main_menu");
    if (!packController) return;
    std::shared_ptr<state::StarterPackData> pack = packController->GetStarterPackData();
    if (!pack) pack = packController->CreateNewPack();
    SetUpCountdownText(*pack);
    if (StarterPackOffer* offer = offer1.Get()) offer->UpdateGraphic(pack->IDOffer1());
    if (StarterPackOffer* offer = offer2.Get()) offer->UpdateGraphic(pack->IDOffer2());
    const bool adsOn = packController->IsEnableRemoveAds();
    for (const engine::Ref<engine::GameObject>* extra : {&removeAdsOffer1, &removeAdsOffer2, &removeAdsText})
        SetShown(*extra, adsOn);
}

void PopupStarterPackUIHandle::SetUpCountdownText(const state::StarterPackData& pack) {
    // The popup can be activated again while a countdown runs, so the old one is stopped before it
    // can close the popup on an outdated time.
    StopAllCoroutines();
    const double seconds =
        (DateTimeUtilities::ToTimeOrMin(pack.ResetTime()) - core::Clock::Now()).TotalSeconds();
    StartCoroutine(DateTimeUtilities::CountDownRealtime(
        countdownText.Get(), seconds, core::ToStringType::h2m2s2, ":", kTickSeconds,
        [self = engine::Ref<PopupStarterPackUIHandle>(this)] {
            if (PopupStarterPackUIHandle* popup = self.Get()) popup->ReleaseCanvas();
        }));
}

}  // namespace menus
