#pragma once

#include <map>

#include "platform/fake/FakeService.h"
#include "platform/store/IStorePurchases.h"

namespace platform {

// Scriptable store for tests: every Buy succeeds unless scripted to fail.
class FakeStorePurchases final : public IStorePurchases, public FakeService {
public:
    void SetPrice(std::string productId, std::string price) {
        m_Prices[std::move(productId)] = std::move(price);
    }
    // The next purchases end as cancelled by the player (error "cancelled"), as the local store's do.
    void CancelNext(int count = 1) { m_CancelNext += count; }

    void Buy(std::string_view productId, std::function<void(const PurchaseResult&)> onDone) override;
    std::string PriceText(std::string_view productId) const override;

private:
    std::map<std::string, std::string, std::less<>> m_Prices;  // product id -> price text
    int m_CancelNext = 0;                                      // purchases still to cancel
};

}  // namespace platform
