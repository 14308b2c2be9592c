#pragma once

#include <cstdint>

#include "core/Seams/ItemType.h"
#include "platform/json/JsonRecord.h"

namespace state {

// One reward: what and how much.
struct EconomicContent {
    core::ItemType type = core::ItemType::Cash;  // the item
    int32_t amount = 0;                          // how many

    bool operator==(const EconomicContent&) const = default;
    static const platform::JsonRecord<EconomicContent>& JsonMembers();
};

}  // namespace state
