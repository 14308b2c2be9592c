/*
 * Offers the unlock-all product until it is bought or the UTC day ends, then leads the buyer to
 * the garage. OnObjectEnabled is the central step, run on enabling and again after a grant: it
 * hides a bought product, otherwise refreshes the price and restarts the countdown.
 */
#include "menus/Store/UnlockAllCarIAPButton.h"

#include "ads/InAppAdvertising/IAAController.h"
#include "core/GameUtilities/Clock.h"
#include "core/GameUtilities/DateTimeUtilities.h"
#include "engine/core/GameObject.h"
#include "flow/ElementScripts/GarageElement.h"
#include "flow/ElementScripts/PopupPurchaseVipCarElement.h"
#include "flow/Runtime/GameCommand.h"
#include "menus/Garage/GarageViewHandle.h"
#include "menus/Purchase/StorePurchase.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/Garage/GarageActiveData.h"

namespace menus {

double UnlockAllCarIAPButton::SecondsToNextUtcMidnight(const engine::DateTime& utc) {
    // At 22:30 this gives 5400; exactly at midnight it gives 86400, not 0.
    return (utc.Date().AddDays(1) - utc).TotalSeconds();
}

bool UnlockAllCarIAPButton::IsBought() const {
    const state::GameInfoData* info = m_GameInfoData ? m_GameInfoData->Data().get() : nullptr;
    // Missing game info counts as not bought, so the product stays on offer.
    return info && info->BuyUnlockVipPack();
}

void UnlockAllCarIAPButton::OnObjectEnabled() {
    StopAllCoroutines();
    if (IsBought()) {
        Hide();
        return;
    }
    if (!gameObject()->activeSelf()) {
        // Reached when the method is called on a switched-off button. Enabling enters this method
        // again, so returning here avoids doing the work twice.
        gameObject()->SetActive(true);  // enabling runs this step
        return;
    }
    IAPButton::OnObjectEnabled();
    // The base step switches the object off when the config is missing, so the state is checked
    // again before a coroutine is started.
    if (gameObject()->activeInHierarchy())
        StartCoroutine(core::DateTimeUtilities::CountDownRealtime(
            m_TimeEndText.Get(), SecondsToNextUtcMidnight(core::Clock::UtcNow()), core::ToStringType::h2m2s2,
            kSeparator, kTickSeconds, [self = engine::Ref<UnlockAllCarIAPButton>(this)] {
                if (self) self->Hide();
            }));
    SortRows();
}

void UnlockAllCarIAPButton::OnDisable() {
    StopAllCoroutines();
}

void UnlockAllCarIAPButton::Hide() {
    // Switching off also stops the countdown through OnDisable; the rows are marked afterwards so
    // that the layout follows the new state.
    gameObject()->SetActive(false);
    SortRows();
}

void UnlockAllCarIAPButton::SortRows() {
    if (core::VerticalSortContent* rows = m_SortContent.Get()) rows->SetDirty();
}

void UnlockAllCarIAPButton::OnClick_IAP() {
    StorePurchase::BuyOffer(economicEvent, Config(), [self = engine::Ref<UnlockAllCarIAPButton>(this)] {
        // The banner is hidden before the button is checked, so this happens even if the store
        // popup is already gone.
        if (Kestrun::IAAController* ads = Kestrun::IAAController::Instance()) ads->HideBanner();
        UnlockAllCarIAPButton* button = self.Get();
        if (!button) return;
        button->OnObjectEnabled();
        button->OnRefocus();
    });
}

void UnlockAllCarIAPButton::OnRefocus() {
    const GarageViewHandle::RewardState garage = GarageViewHandle::HasReward();
    if (!garage.hasReward) return;
    if (garage.isShow) {
        Travion::GameCommand::Release<Travion::PopupPurchaseVipCarElement>().Build();
        return;
    }
    Travion::GameCommand::Add<Travion::GarageElement>()
        .ActiveData(state::GarageActiveData{state::GarageActiveData::ViewType::Reward,
                                            state::GarageActiveData::TutorialType::None})
        .Build();
}

}  // namespace menus
