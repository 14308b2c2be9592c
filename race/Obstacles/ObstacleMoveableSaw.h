#pragma once

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "race/Obstacles/ObstacleController.h"

namespace race {

// A saw that slides across the road along its own right direction,
// L = lateralOffset × cos(speed × time + startAngle), spinning while `rotate` is set.
class ObstacleMoveableSaw : public ObstacleController {
public:
    static constexpr float kSpinStep = 4.0f;  // degrees the body turns per physics step

    // Starts the slide at startLateral and records the body's position, the right and the spin step.
    void Start() override;
    // Moves and spins the body, then advances the clock one step.
    void FixedUpdate() override;
    // The ranges beside where the saw will be arriveTime seconds from now.
    AvoidObstacleData& GetAvoidData(float arriveTime) override;

    float lateralRatio = 1.0f;                     // the slide in the road's normalised lateral range
    engine::Ref<engine::Rigidbody> moveRigidbody;  // the kinematic body moved
    float lateralOffset = 0.0f;                    // amplitude of the slide, metres
    float startLateral = 0.0f;                     // where the slide starts, 0..lateralOffset
    float speed = 1.0f;                            // radians per second
    bool rotate = true;                            // the body spins
    float time = 0.0f;                             // seconds of physics steps since the level was made
    engine::Vector3 right;                         // this object's right at the start
    engine::Vector3 startPosition;                 // the body's position at the start
    engine::Quaternion rotation = engine::Quaternion::identity();  // the spin per step
    float startAngle = 0.0f;                                       // phase at time 0, radians
};

}  // namespace race
