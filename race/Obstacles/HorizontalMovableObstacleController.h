#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "race/Obstacles/MovableObstacleController.h"

namespace race {

// A block that slides across the road along its body's right direction.
class HorizontalMovableObstacleController : public MovableObstacleController {
public:
    // Also records where the body stands and which way is right.
    void Start() override;

    engine::Ref<engine::Rigidbody> targetBody;  // the kinematic body moved
    engine::Vector3 right;                      // the body's right at the start
    engine::Vector3 startPosition;              // the body's position at the start

protected:
    void UpdateTransform() override;
};

}  // namespace race
