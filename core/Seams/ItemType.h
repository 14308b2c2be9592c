#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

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

// The member's name as text; empty for a value outside the enumeration.
std::string_view ItemTypeName(ItemType type);
std::optional<ItemType> ItemTypeFromName(std::string_view name);

}  // namespace core
