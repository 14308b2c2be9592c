#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace menus {

// The one way the menus sell a product: the store is asked to buy it, and only a purchase the store
// confirms runs the grant. A failed or cancelled purchase is logged and grants nothing.
class StorePurchase {
public:
    static void Buy(std::string_view productId, std::function<void()> grant);
    // The store's price text of the product; empty when the store does not know it.
    static std::string PriceText(std::string_view productId);
};

}  // namespace menus
