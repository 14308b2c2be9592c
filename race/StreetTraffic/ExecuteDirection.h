#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace race {

// Where a traffic car drives: with the player in a lane, oncoming on the other carriageway, or across
// the road.
enum class ExecuteDirection : int32_t {
    Up = 0,     // the player's direction, in a lane
    Down = 1,   // oncoming, on the opposite road points
    Left = 2,   // crossing from the right edge to the left
    Right = 3,  // crossing from the left edge to the right
};

constexpr engine::EnumNames<ExecuteDirection, 4> kExecuteDirectionNames({"Up", "Down", "Left", "Right"},
                                                                         ExecuteDirection::Up);

}  // namespace race
