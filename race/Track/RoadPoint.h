#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace race {

// One baked sample of the track, in driving order.
struct RoadPoint {
    engine::Vector3 position;  // on the road's centre line (a tube's axis)
    engine::Quaternion rotation = engine::Quaternion::identity();  // forward along the road, up off it
    engine::Vector3 directionToNext;                               // unit direction to the next point
    float distanceToNext = 0.0f;                                   // metres to the next point
    float progress = 0.0f;                                         // metres from the first point
    int32_t lateralIndex = 0;                                      // index into the cross-sections
    bool semilast = false;                                         // one of the track's last points
    bool canGenerateKey = false;                                   // items may be placed here
};

}  // namespace race
