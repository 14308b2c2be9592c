/*
 * Lets the inherited spin work on world Euler angles, read from and written to the transform.
 */
#include "race/ObstacleLinks/ObstacleRotation.h"

#include "engine/core/Transform.h"

namespace race {

engine::Vector3 ObstacleRotation::Angles() const {
    return transform()->eulerAngles();
}

void ObstacleRotation::SetAngles(engine::Vector3 angles) {
    transform()->SetEulerAngles(angles);
}

}  // namespace race
