#pragma once

#include <cstdint>
#include <string>

#include "core/Seams/ItemType.h"

namespace state {

// One prize of the lucky wheel.
struct LuckySpinItem {
    float rate = 0.0f;  // chance of the prize
    core::ItemType itemType = core::ItemType::Cash;
    int32_t amount = 0;
    std::string specialItem;  // the special colour's id, for the epic prize

    bool operator==(const LuckySpinItem&) const = default;
};

}  // namespace state
