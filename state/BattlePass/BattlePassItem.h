#pragma once

#include <cstdint>

#include "core/Seams/ItemType.h"
#include "platform/json/JsonRecord.h"

namespace state {

// One pass level: its free and VIP rewards and the experience it takes to pass it.
struct BattlePassItem {
    core::ItemType typeFree = core::ItemType::Cash;
    int32_t amountFree = 0;
    core::ItemType typeVip = core::ItemType::Cash;
    int32_t amountVip = 0;
    int32_t exp = 0;  // experience from this level to the next

    // Item types are written by name in the table.
    static const platform::JsonRecord<BattlePassItem>& JsonMembers();
};

}  // namespace state
