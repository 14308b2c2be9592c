#pragma once

#include "engine/math/Vector.h"

namespace race {

// One placement variant of the nitro pickups along a map.
struct NitroData {
    engine::Vector2 randomAmount;     // x: chance of a site of one pickup, y: of two; else three
    engine::Vector2 randomPos;        // chances of the lane choice inside a site
    engine::Vector2 normalNitroRate;  // range of a pickup's chance of being the normal kind
    engine::Vector2 distance;         // range of the gap between two sites, metres of road progress
    engine::Vector2 deviation;        // range of a site's sideways shift, in road half widths
};

}  // namespace race
