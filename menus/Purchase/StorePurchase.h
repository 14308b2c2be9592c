#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace state {
class EconomicEventChannelSO;
class StoreConfig;
}  // namespace state

namespace menus {

// The one way the menus sell a product: the store is asked to buy it, and only a purchase the store
// confirms runs the grant. A failed or cancelled purchase is logged and grants nothing.
class StorePurchase {
public:
    static void Buy(std::string_view productId, std::function<void()> grant);
    // Buys the offer's product; once bought, the economy hub grants the offer, then afterGrant runs when the
    // grant succeeded. Without an offer nothing is bought ("Config not exits").
    static void BuyOffer(state::EconomicEventChannelSO* hub, const state::StoreConfig* offer,
                         std::function<void()> afterGrant = nullptr);
    // The store's price text of the product; empty when the store does not know it.
    static std::string PriceText(std::string_view productId);
};

}  // namespace menus
