#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace core {

// The item vocabulary of rewards and offers.
enum class ItemType : int32_t {
    Cash = 0,
    Nitro = 1,
    Shield = 2,
    RemoveAds = 3,
    CarD3 = 4,
    CarD7 = 5,
    BattlePass = 6,
    UnlockVipCar = 7,
    BattlePassP1 = 8,
    BattlePassP2 = 9,
    color_6 = 10,
    color_2 = 11,
    wheel_1 = 12,
    color_4 = 13,
    addNitro7Day = 14,
    luckyEpic = 15,
};

// The members' names as text.
inline constexpr engine::EnumNames<ItemType, 16> kItemTypeNames(
    {"Cash", "Nitro", "Shield", "RemoveAds", "CarD3", "CarD7", "BattlePass", "UnlockVipCar", "BattlePassP1",
     "BattlePassP2", "color_6", "color_2", "wheel_1", "color_4", "addNitro7Day", "luckyEpic"});

}  // namespace core
