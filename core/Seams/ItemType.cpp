/*
 * Converts item types to their text names and back through one table, whose order must match the
 * enum's numeric values.
 */
#include "core/Seams/ItemType.h"

#include <array>

namespace core {
namespace {
constexpr std::array<std::string_view, 16> kNames = {
    "Cash",    "Nitro",   "Shield",  "RemoveAds", "CarD3",   "CarD7",        "BattlePass", "UnlockVipCar",
    "BattlePassP1", "BattlePassP2", "color_6", "color_2", "wheel_1", "color_4", "addNitro7Day", "luckyEpic"};
}  // namespace

std::string_view ItemTypeName(ItemType type) {
    const auto index = static_cast<int32_t>(type);
    // A value outside 0 to 15 gives an empty name instead of reading past the table.
    return index >= 0 && index < static_cast<int32_t>(kNames.size()) ? kNames[static_cast<size_t>(index)] : "";
}

std::optional<ItemType> ItemTypeFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<ItemType>(i);
    return std::nullopt;
}

}  // namespace core
