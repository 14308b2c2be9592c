#pragma once

#include <string_view>

namespace Kestrun::Tracking {

// The "shop" events of the store screen.
class SHOP {
public:
    // The store opens from the home screen.
    static void _OPEN();
    // The economy grants a store product.
    static void _PURCHASE(std::string_view productId);
};

}  // namespace Kestrun::Tracking
