#include "menus/Purchase/StorePurchase.h"

#include "engine/log/Debug.h"
#include "platform/Services.h"
#include "platform/store/IStorePurchases.h"

namespace menus {

void StorePurchase::Buy(std::string_view productId, std::function<void()> grant) {
    platform::Services::Store().Buy(productId, [grant = std::move(grant)](const platform::PurchaseResult& result) {
        if (!result.success) {
            engine::Debug::LogWarning("Purchase of " + result.productId + " not completed: " + result.error);
            return;
        }
        if (grant) grant();
    });
}

std::string StorePurchase::PriceText(std::string_view productId) {
    return platform::Services::Store().PriceText(productId);
}

}  // namespace menus
