/*
 * Moves the saw and predicts it with the same phase formula, so the ranges offered match where the
 * body will be. Start has to run first, as it derives the phase, origin, direction and spin that
 * FixedUpdate reuses.
 */
#include "race/Obstacles/ObstacleMoveableSaw.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace race {

void ObstacleMoveableSaw::Start() {
    ObstacleController::Start();
    startAngle = StartAngleAt(startLateral, lateralOffset);
    avoidData.lateralOffsetNormalizedSafeRanges.assign(2, FloatRange{});
    if (const engine::Rigidbody* body = moveRigidbody.Get()) startPosition = body->position();
    right = transform()->right();
    rotation = engine::Quaternion::AngleAxis(kSpinStep, transform()->up());
}

void ObstacleMoveableSaw::FixedUpdate() {
    if (engine::Rigidbody* body = moveRigidbody.Get()) {
        body->MovePosition(startPosition + right * (lateralOffset * std::cos(speed * time + startAngle)));
        // Multiplying from the left turns the body about the up direction recorded in world space.
        if (rotate) body->MoveRotation(rotation * body->rotation());
    }
    time += kStepTime;
}

AvoidObstacleData& ObstacleMoveableSaw::GetAvoidData(float arriveTime) {
    const float phase = startAngle + speed * (time + arriveTime);
    return SafeRangesAround(lateralRatio * std::cos(phase));
}

}  // namespace race
