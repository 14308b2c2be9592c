#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "race/RoadItems/ISetActiveAndTransform.h"

namespace race {

// One planned road item of a race.
struct ItemOnRoad {
    float progress = 0.0f;  // metres on the road points' progress scale
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::identity();
    int32_t itemId = 0;                                   // which pool serves it
    engine::Ref<ISetActiveAndTransform> currentInstance;  // the visible object, or none
    bool hasInstance = false;                             // an object was taken for it
};

}  // namespace race
