#include "platform/store/LocalStorePurchases.h"

#include <memory>

#include "engine/core/MainThread.h"

namespace platform {

LocalStorePurchases::LocalStorePurchases(std::map<std::string, std::string> prices, Confirm confirm)
    : m_Prices(prices.begin(), prices.end()), m_Confirm(std::move(confirm)) {}

void LocalStorePurchases::Buy(std::string_view productId, std::function<void(const PurchaseResult&)> onDone) {
    const auto it = m_Prices.find(productId);
    if (it == m_Prices.end() || !m_Confirm) {
        PurchaseResult result{false, std::string(productId),
                              it == m_Prices.end() ? "unknown product" : "no confirm step"};
        engine::MainThread::Post(
            [onDone = std::move(onDone), result = std::move(result)] { onDone(result); });
        return;
    }
    // The answer may come more than once from a careless confirm step; only the first one counts.
    auto pending = std::make_shared<std::function<void(const PurchaseResult&)>>(std::move(onDone));
    m_Confirm(it->first, it->second, [pending, id = it->first](bool confirmed) {
        if (!*pending) return;
        auto callback = std::move(*pending);
        *pending = nullptr;
        callback(PurchaseResult{confirmed, id, confirmed ? "" : "cancelled"});
    });
}

std::string LocalStorePurchases::PriceText(std::string_view productId) const {
    const auto it = m_Prices.find(productId);
    return it == m_Prices.end() ? std::string() : it->second;
}

}  // namespace platform
