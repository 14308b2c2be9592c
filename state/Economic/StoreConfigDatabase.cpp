/*
 * Loads the store products from a settings file and finds them by id or store id. Each JSON entry
 * becomes a one-item product or a bundle, depending on whether its "itemType" is a list, and an
 * entry that fails a check is skipped without stopping the rest. The new list is built aside and
 * replaces the old one only at the end.
 */
#include "state/Economic/StoreConfigDatabase.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/DataFolders.h"
#include "platform/json/SettingsFile.h"

namespace state {
namespace {

// Gives none both for a value that cannot be read as text and for a name the item table does not
// know.
std::optional<core::ItemType> ItemNamed(const platform::Json& value) {
    std::string name;
    if (!platform::JsonText::ReadValue(value, name)) return std::nullopt;
    return core::kItemTypeNames.Parse(name);
}

// A bundle's items and counts, or none when either list has an unusable entry or their lengths differ.
std::shared_ptr<MultiRewardStoreConfig> ReadBundle(const platform::Json& types,
                                                   const platform::Json* counts) {
    // Equal lengths are settled before the loop, which keeps (*counts)[i] in range.
    if (!counts || !counts->is_array() || counts->size() != types.size()) return nullptr;
    auto bundle = std::make_shared<MultiRewardStoreConfig>();
    for (size_t i = 0; i < types.size(); ++i) {
        const std::optional<core::ItemType> type = ItemNamed(types[i]);
        int32_t count = 0;
        // One bad pair rejects the whole bundle: counts of 5 and -1 give no product at all, rather
        // than a bundle with only the first item. A count of 0 passes.
        if (!type || !platform::JsonText::ReadValue((*counts)[i], count) || count < 0) return nullptr;
        bundle->itemType.push_back(*type);
        bundle->count.push_back(count);
    }
    return bundle;
}

std::shared_ptr<StoreConfig> ReadEntry(const platform::SettingsFile& document, const platform::Json& entry) {
    const platform::Json* types = platform::JsonText::Member(entry, "itemType");
    // Stays null until the item and count have been read, so the check further down covers every
    // failed branch.
    std::shared_ptr<StoreConfig> config;
    if (types && types->is_array()) {
        config = ReadBundle(*types, platform::JsonText::Member(entry, "count"));
    } else if (const std::optional<core::ItemType> type = types ? ItemNamed(*types) : std::nullopt) {
        auto single = std::make_shared<RewardStoreConfig>();
        single->itemType = *type;
        if (document.Read(entry, "count", single->count) && single->count >= 0) config = single;
    }
    if (!config || !document.Read(entry, "id", config->id) ||
        !document.Read(entry, "store_id", config->store_id))
        return nullptr;
    // The answer is ignored because the discount is optional: an entry without one is still a
    // usable product.
    document.Read(entry, "discount", config->discount);
    return config;
}

}  // namespace

StoreConfig* StoreConfigDatabase::GetConfig(int32_t id) const {
    // With ids 1, 2, 2 the third entry is found. The list keeps ownership of the result, so
    // callers must not delete it or hold it across a reload.
    const auto found = std::find_if(totalConfig.rbegin(), totalConfig.rend(),
                                    [id](const auto& config) { return config && config->id == id; });
    return found == totalConfig.rend() ? nullptr : found->get();
}

StoreConfig* StoreConfigDatabase::GetConfig(std::string_view storeId) const {
    const auto found = std::find_if(totalConfig.rbegin(), totalConfig.rend(), [storeId](const auto& config) {
        return config && config->store_id == storeId;
    });
    return found == totalConfig.rend() ? nullptr : found->get();
}

bool StoreConfigDatabase::ReadFile(const std::filesystem::path& file) {
    const std::optional<platform::SettingsFile> document =
        platform::SettingsFile::Load(file, "Store configs");
    if (!document) return false;
    const platform::Json* list = document->Array(document->Root(), "totalConfig");
    if (!list) {
        document->Skip("no \"totalConfig\" list");
        return false;
    }
    std::vector<std::shared_ptr<StoreConfig>> configs;
    for (const platform::Json& entry : *list) {
        if (std::shared_ptr<StoreConfig> config = ReadEntry(*document, entry)) {
            configs.push_back(std::move(config));
        } else {
            document->Skip("a product without a usable id, store id, item or count (not negative)");
        }
    }
    // Reached even if every entry was skipped, in which case the list becomes empty and the answer
    // is still true. The early returns above leave the old products in place.
    totalConfig = std::move(configs);
    return true;
}

std::filesystem::path StoreConfigDatabase::DefaultFile() {
    return platform::DataFolders::ContentPath() / "state" / "store_configs.json";
}

}  // namespace state
