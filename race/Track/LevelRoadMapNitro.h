#pragma once

#include <cstdint>

#include "race/Track/LevelRoadMap.h"

namespace race {

// The root of a nitro-challenge map.
class LevelRoadMapNitro : public LevelRoadMap {
public:
    int32_t nitroIndex = 0;  // the nitro-pickup layout of this map
    bool isLoop = false;     // a circuit raced over two laps
};

}  // namespace race
