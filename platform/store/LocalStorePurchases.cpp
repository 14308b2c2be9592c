/*
 * Sells products from a price table by asking a confirm step supplied by the creator. Buy answers
 * a product it cannot sell with a posted failure; otherwise the confirm step's answer becomes the
 * result. ReadProducts can supply the table from a JSON file, and nothing here records what was
 * bought.
 */
#include "platform/store/LocalStorePurchases.h"

#include <memory>

#include "engine/core/MainThread.h"
#include "platform/DataFolders.h"
#include "platform/json/SettingsFile.h"

namespace platform {

// The entries are copied into a map whose comparator accepts string_view, so lookups need no
// temporary string.
LocalStorePurchases::LocalStorePurchases(std::map<std::string, std::string> prices, Confirm confirm)
    : m_Prices(prices.begin(), prices.end()), m_Confirm(std::move(confirm)) {}

void LocalStorePurchases::Buy(std::string_view productId, std::function<void(const PurchaseResult&)> onDone) {
    const auto it = m_Prices.find(productId);
    // An unknown product is reported as such even when the confirm step is missing too.
    if (it == m_Prices.end() || !m_Confirm) {
        PurchaseResult result{false, std::string(productId),
                              it == m_Prices.end() ? "unknown product" : "no confirm step"};
        engine::MainThread::Post(
            [onDone = std::move(onDone), result = std::move(result)] { onDone(result); });
        return;
    }
    // The answer may come more than once from a careless confirm step; only the first one counts.
    auto pending = std::make_shared<std::function<void(const PurchaseResult&)>>(std::move(onDone));
    // Copies of this answer share one callback through pending, and the id is copied so that it
    // does not depend on the price table later.
    m_Confirm(it->first, it->second, [pending, id = it->first](bool confirmed) {
        if (!*pending) return;
        // The callback is taken out and cleared before it runs, so an answer given again from
        // inside it finds nothing.
        auto callback = std::move(*pending);
        *pending = nullptr;
        callback(PurchaseResult{confirmed, id, confirmed ? "" : "cancelled"});
    });
}

std::map<std::string, std::string> LocalStorePurchases::ReadProducts(const std::filesystem::path& file) {
    std::map<std::string, std::string> products;
    const std::optional<SettingsFile> document = SettingsFile::Load(file, "Store products");
    // Null when the file did not load or has no usable "products" object; both give an empty
    // table.
    const Json* list = document ? document->Object(document->Root(), "products") : nullptr;
    if (!list) return products;
    for (const auto& [id, price] : list->items()) {
        std::string text;
        if (JsonText::ReadValue(price, text)) {
            products.emplace(id, std::move(text));
        } else {
            document->Skip("the price of \"" + id + "\" is no text");
        }
    }
    return products;
}

std::filesystem::path LocalStorePurchases::DefaultProductsFile() {
    return DataFolders::ContentPath() / "store" / "products.json";
}

std::string LocalStorePurchases::PriceText(std::string_view productId) const {
    const auto it = m_Prices.find(productId);
    return it == m_Prices.end() ? std::string() : it->second;
}

}  // namespace platform
