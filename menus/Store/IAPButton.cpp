/*
 * Looks up one store product by idStore, fills in its price and amount when the button is enabled,
 * and starts its purchase on a click.
 */
#include "menus/Store/IAPButton.h"

#include "engine/core/GameObject.h"
#include "menus/Purchase/StorePurchase.h"
#include "platform/text/NumberFormat.h"
#include "state/Economic/StoreConfig.h"
#include "state/Economic/StoreConfigDatabase.h"

namespace menus {

const state::StoreConfig* IAPButton::Config() const {
    return storeConfig ? storeConfig->GetConfig(idStore) : nullptr;
}

void IAPButton::OnObjectEnabled() {
    const state::StoreConfig* config = Config();
    if (!config) {
        // The lookup is repeated only when something activates the object again.
        gameObject()->SetActive(false);
        return;
    }
    if (engine::Text* price = priceText.Get()) price->SetText(StorePurchase::PriceText(config->store_id));
    // Only a single-reward config has one count to show; for other kinds the amount text stays
    // untouched.
    const auto* single = dynamic_cast<const state::RewardStoreConfig*>(config);
    if (engine::Text* count = amount.Get(); single && count)
        count->SetText(platform::NumberFormat::Format(single->count, kAmountFormat));
}

void IAPButton::OnClick_IAP() {
    StorePurchase::BuyOffer(economicEvent, Config());
}

}  // namespace menus
