#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/store/IStorePurchases.h"

namespace platform {

// Purchases on this machine: nothing is charged; a product is granted once the confirm step (a
// dialog on the desktop, a script in simulation) says yes. Unknown products fail at once.
class LocalStorePurchases final : public IStorePurchases {
public:
    // Asks the player about one product and its price; answers by calling `answer` (on the main thread).
    using Confirm = std::function<void(std::string_view productId, std::string_view price,
                                       std::function<void(bool)> answer)>;

    LocalStorePurchases(std::map<std::string, std::string> prices, Confirm confirm);

    // The products and their price texts from {"products": {"<product id>": "<price text>"}}; what is
    // unusable is logged and skipped, an unreadable file gives none.
    static std::map<std::string, std::string> ReadProducts(const std::filesystem::path& file);
    // content/store/products.json
    static std::filesystem::path DefaultProductsFile();

    void Buy(std::string_view productId, std::function<void(const PurchaseResult&)> onDone) override;
    std::string PriceText(std::string_view productId) const override;

private:
    std::map<std::string, std::string, std::less<>> m_Prices;  // product id -> price text
    Confirm m_Confirm;                                         // the confirm step
};

}  // namespace platform
