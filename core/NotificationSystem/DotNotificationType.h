#pragma once

#include <cstdint>

namespace core {

// The red-dot ids game code uses; the registry itself works on their integers.
enum class DotNotificationType : int32_t {
    None = 0,
    DailyBonus = 1,
    Garage = 2,
    BattlePass = 3,
    LevelUp = 4,
    Challenge = 5,
    LuckyWheel = 6,
};

}  // namespace core
