#pragma once

#include "engine/math/Vector.h"

namespace race {

// A point where a car scrapes something.
struct SlideContactPoint {
    engine::Vector3 worldPosition;  // in the world
    engine::Vector3 localPosition;  // in the car's space
    bool retain = true;             // touched since the last physics step
};

}  // namespace race
