#pragma once

#include "engine/math/Vector.h"

namespace engine::ui_axis {

// Reads or writes a 2-vector by axis (0 horizontal, 1 vertical), as layout code works one axis at a time.
inline float Get(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline void Set(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

}  // namespace engine::ui_axis
