#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Seams/ItemType.h"

namespace state {

// One store product: its config id, the store's product id and the discount shown (0.5 = 50 %).
class StoreConfig {
public:
    virtual ~StoreConfig() = default;

    int32_t id = 0;
    std::string store_id;   // starter-pack offers are "starter_pack_{offer number}"
    float discount = 0.0f;  // fraction
};

// A product of one item.
class RewardStoreConfig final : public StoreConfig {
public:
    core::ItemType itemType = core::ItemType::Cash;
    int32_t count = 0;
};

// A bundle: item i comes count[i] times; both lists have the same length.
class MultiRewardStoreConfig final : public StoreConfig {
public:
    std::vector<core::ItemType> itemType;
    std::vector<int32_t> count;
};

}  // namespace state
