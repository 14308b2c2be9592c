/*
 * Decides each purchase from the script, with failure ahead of cancellation and success otherwise,
 * and passes the result to Deliver.
 */
#include "platform/store/FakeStorePurchases.h"

namespace platform {

void FakeStorePurchases::Buy(std::string_view productId, std::function<void(const PurchaseResult&)> onDone) {
    const bool fail = Call("Buy", {std::string(productId)});
    // A scripted failure uses up no cancellation: with one pending, a failing Buy leaves it for
    // the next purchase.
    const bool cancel = !fail && m_CancelNext > 0;
    if (cancel) --m_CancelNext;
    PurchaseResult result{!fail && !cancel, std::string(productId),
                          fail     ? "scripted failure"
                          : cancel ? "cancelled"
                                   : ""};
    Deliver([onDone = std::move(onDone), result = std::move(result)] { onDone(result); });
}

std::string FakeStorePurchases::PriceText(std::string_view productId) const {
    const auto it = m_Prices.find(productId);
    return it == m_Prices.end() ? std::string() : it->second;
}

}  // namespace platform
