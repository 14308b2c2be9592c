#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "race/Obstacles/MovableObstacleController.h"

namespace race {

// A saw that swings along an arc under a centre above its start point (the swing is an arc length), its
// blade spinning.
class SawRadiusMovableObstacleController : public MovableObstacleController {
public:
    static constexpr float kSpinStep = 10.0f;  // degrees the blade turns per physics step

    // Also records the arc's frame and centre and the blade's spin step.
    void Start() override;

    engine::Ref<engine::Rigidbody> targetBody;                     // the kinematic body moved
    engine::Ref<engine::Transform> graphicRotation;                // the spinning blade
    float radius = 0.0f;                                           // of the arc, metres
    engine::Vector3 center;                                        // of the arc
    engine::Quaternion rotation = engine::Quaternion::identity();  // the blade's turn per step
    engine::Vector3 targetUp;                                      // the body's up at the start
    engine::Vector3 targetRight;                                   // the body's right at the start

protected:
    void UpdateTransform() override;
};

}  // namespace race
