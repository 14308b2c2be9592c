#pragma once

#include "engine/math/Vector.h"

namespace engine {

// The points p with Dot(normal, p) + distance = 0; the normal's side is the positive one.
struct Plane {
    Vector3 normal{0, 1, 0};  // unit normal
    float distance = 0.0f;    // signed offset along the normal from the origin

    Plane() = default;
    Plane(Vector3 normal_, float distance_) : normal(normal_), distance(distance_) {}

    // Signed distance, positive on the normal's side.
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
};

}  // namespace engine
