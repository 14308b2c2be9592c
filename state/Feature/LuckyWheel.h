#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Seams/ItemType.h"
#include "state/Economic/LuckySpinItem.h"

namespace state {

// The lucky wheel dealt for one UTC day; kept in memory for the run, never saved.
struct LuckyWheel {
    int64_t id = 0;                                       // packed UTC stamp until which the wheel is valid
    std::vector<LuckySpinItem> items;                     // the slots in wheel order
    std::string epicId;                                   // colour id of the last epic prize
    core::ItemType rateType = core::ItemType::luckyEpic;  // kind of the last rare prize
};

}  // namespace state
