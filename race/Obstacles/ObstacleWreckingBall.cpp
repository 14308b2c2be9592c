/*
 * Swings a body on a cosine of its own clock and predicts the ball's lateral place with the same
 * cosine read arriveTime seconds ahead, so speed and phase must match in both.
 */
#include "race/Obstacles/ObstacleWreckingBall.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace race {

void ObstacleWreckingBall::Start() {
    ObstacleController::Start();
    avoidData.lateralOffsetNormalizedSafeRanges.assign(2, FloatRange{});
    forward = transform()->forward();
    if (const engine::Rigidbody* body = rotateRigidbody.Get()) startRotation = body->rotation();
}

void ObstacleWreckingBall::FixedUpdate() {
    // With the defaults the first angle is 30 × cos 30°, about 26 degrees, not 30.
    angle = maxAngle * std::cos(angularSpeed * time + StartPhase());
    if (engine::Rigidbody* body = rotateRigidbody.Get())
        body->MoveRotation(engine::Quaternion::AngleAxis(angle, forward) * startRotation);
    time += kStepTime;
}

AvoidObstacleData& ObstacleWreckingBall::GetAvoidData(float arriveTime) {
    return SafeRangesAround(lateralRatio * std::cos(angularSpeed * (time + arriveTime) + StartPhase()));
}

float ObstacleWreckingBall::StartPhase() const {
    return startAngle * engine::Mathf::Deg2Rad;
}

}  // namespace race
