#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace race {

// The race modes; the knock-out is a variant of Normal.
enum class GamePlayMode : int32_t { Normal = 0, NitroBoost = 1, StreetRacing = 2 };

constexpr engine::EnumNames<GamePlayMode, 3> kGamePlayModeNames({"Normal", "NitroBoost", "StreetRacing"});

}  // namespace race
