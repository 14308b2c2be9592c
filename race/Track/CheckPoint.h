#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace race {

// A respawn place on the track.
struct CheckPoint {
    engine::Vector3 position;    // world position
    float progress = 0.0f;       // metres on the road-point scale
    int32_t roadPointIndex = 0;  // the road point a respawn starts from
};

}  // namespace race
