#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// How one purchase ended.
struct PurchaseResult {
    bool success = false;
    std::string productId;
    std::string error;  // why it failed, empty on success
};

// Store purchases. The callback runs on the main thread, once.
class IStorePurchases {
public:
    virtual ~IStorePurchases() = default;
    virtual void Buy(std::string_view productId, std::function<void(const PurchaseResult&)> onDone) = 0;
    // The localised price text of a product, empty when the store does not know it.
    virtual std::string PriceText(std::string_view productId) const = 0;
};

}  // namespace platform
