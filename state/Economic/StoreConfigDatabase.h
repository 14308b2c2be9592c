#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/DataAsset.h"
#include "state/Economic/StoreConfig.h"

namespace state {

// The store products the offers sell.
class StoreConfigDatabase : public engine::DataAsset {
public:
    // Searched from the end, so of two equal ids the later one is found; none without a match.
    StoreConfig* GetConfig(int32_t id) const;
    StoreConfig* GetConfig(std::string_view storeId) const;

    // Reads {"totalConfig": [...]}: an entry whose "itemType" is a name is a one-item product, one whose
    // "itemType" is a list a bundle with its "count" list. Unusable entries (an unknown item, a negative
    // count, lists of different lengths) are logged and skipped; an unreadable file is logged and leaves
    // the list.
    bool ReadFile(const std::filesystem::path& file);
    // content/state/store_configs.json
    static std::filesystem::path DefaultFile();

    std::vector<std::shared_ptr<StoreConfig>> totalConfig;  // in file order
};

}  // namespace state
