/*
 * Shows the price of one store offer and sells it. Opening and buying both look the offer up by
 * idStore, and a missing config ends either path before the store is asked. The purchase completes
 * in a callback, which grants the product first and closes the popup second.
 */
#include "menus/BattlePass/PopupPurchaseBattlePassManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "menus/Purchase/StorePurchase.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/Economic/StoreConfig.h"
#include "state/Economic/StoreConfigDatabase.h"

namespace menus {

const state::StoreConfig* PopupPurchaseBattlePassManager::Offer() const {
    return storeConfig ? storeConfig->GetConfig(idStore) : nullptr;
}

void PopupPurchaseBattlePassManager::OnActive() {
    TravionUICanvas::OnActive();
    const state::StoreConfig* offer = Offer();
    if (!offer) {
        // Off, and out of the screen stack, so the screen below is on top again.
        gameObject()->SetActive(false);
        ReleaseCanvas();
        return;
    }
    if (m_PriceText) m_PriceText->SetText(StorePurchase::PriceText(offer->store_id));
}

void PopupPurchaseBattlePassManager::OnClick_Purchase() {
    const state::StoreConfig* offer = Offer();
    if (!offer) return;
    // The callback holds the channel and the popup in separate Refs, so a purchase confirmed after
    // the popup is gone can still be granted.
    StorePurchase::Buy(offer->store_id,
                       [self = engine::Ref<PopupPurchaseBattlePassManager>(this),
                        hub = engine::Ref<state::EconomicEventChannelSO>(m_EconomicDataChannel),
                        productId = offer->store_id] {
                           if (state::EconomicEventChannelSO* economy = hub.Get()) economy->BuyIAP(productId);
                           if (PopupPurchaseBattlePassManager* popup = self.Get()) popup->ReleaseCanvas();
                       });
}

}  // namespace menus
