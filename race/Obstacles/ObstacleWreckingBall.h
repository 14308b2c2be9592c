#pragma once

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "race/Obstacles/ObstacleController.h"

namespace race {

// A ball that swings across the road as a pendulum about its own forward direction:
// angle = maxAngle × cos(angularSpeed × time + startAngle), startAngle in degrees.
class ObstacleWreckingBall : public ObstacleController {
public:
    // Records the swing axis and the body's resting rotation, and keeps room for two safe ranges.
    void Start() override;
    // Turns the body, then advances the clock one step.
    void FixedUpdate() override;
    // The ranges beside where the ball will be arriveTime seconds from now.
    AvoidObstacleData& GetAvoidData(float arriveTime) override;

    float lateralRatio = 1.0f;                       // the swing in the road's normalised lateral range
    engine::Ref<engine::Rigidbody> rotateRigidbody;  // the kinematic body turned about its pivot
    float maxAngle = 30.0f;                          // amplitude, degrees
    float angularSpeed = 1.0f;                       // radians per second
    float startAngle = 30.0f;                        // phase at time 0, degrees
    float time = 0.0f;                               // seconds of physics steps since the level was made
    float angle = 0.0f;                              // the swing's angle now, degrees
    engine::Vector3 forward;                         // this object's forward at the start
    engine::Quaternion startRotation = engine::Quaternion::identity();  // the body's at the start

private:
    float StartPhase() const;
};

}  // namespace race
