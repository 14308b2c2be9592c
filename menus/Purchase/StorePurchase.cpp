/*
 * Hands a product id to the platform store and runs the caller's grant from the store's answer.
 * BuyOffer is built on Buy: its grant first asks the economy hub to deliver the product.
 */
#include "menus/Purchase/StorePurchase.h"

#include "engine/log/Debug.h"
#include "platform/Services.h"
#include "platform/store/IStorePurchases.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/Economic/StoreConfig.h"

namespace menus {

void StorePurchase::Buy(std::string_view productId, std::function<void()> grant) {
    platform::Services::Store().Buy(productId, [grant = std::move(grant)](
                                                   const platform::PurchaseResult& result) {
        if (!result.success) {
            engine::Debug::LogWarning("Purchase of " + result.productId + " not completed: " + result.error);
            return;
        }
        if (grant) grant();
    });
}

void StorePurchase::BuyOffer(state::EconomicEventChannelSO* hub, const state::StoreConfig* offer,
                             std::function<void()> afterGrant) {
    if (!offer) {
        engine::Debug::LogError("Config not exits");
        return;
    }
    // The answer can arrive later, so the hub is looked up again at that time and the id is
    // captured apart from the offer.
    const engine::Ref<state::EconomicEventChannelSO> grantor(hub);
    Buy(offer->store_id, [grantor, productId = offer->store_id, afterGrant = std::move(afterGrant)] {
        state::EconomicEventChannelSO* economy = grantor.Get();
        // BuyIAP stands before the check of afterGrant because the product must be granted even
        // when there is no follow-up.
        if (economy && economy->BuyIAP(productId) && afterGrant) afterGrant();
    });
}

std::string StorePurchase::PriceText(std::string_view productId) {
    return platform::Services::Store().PriceText(productId);
}

}  // namespace menus
