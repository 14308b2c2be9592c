#pragma once

#include <cstdint>

namespace state {

// What a save request writes; flags, so 3 writes the player and the remote records.
enum class SaveDataType : int32_t { PLAYER_DATA = 1, REMOTE = 2, FEATURE = 4, ALL = 7 };

}  // namespace state
