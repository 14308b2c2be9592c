/*
 * Uses one cosine both to move the obstacle and to predict it: FixedUpdate places it and then
 * steps the clock, while GetAvoidData takes the phase arriveTime later and turns it into safe
 * ranges.
 */
#include "race/Obstacles/MovableObstacleController.h"

#include <cmath>

namespace race {

void MovableObstacleController::Start() {
    ObstacleController::Start();
    startAngle = StartAngleAt(startLateral, lateralOffset);
    avoidData.lateralOffsetNormalizedSafeRanges.assign(2, FloatRange{});
}

void MovableObstacleController::FixedUpdate() {
    UpdateTransform();
    time += kStepTime;
}

AvoidObstacleData& MovableObstacleController::GetAvoidData(float arriveTime) {
    const float phase = startAngle + speed * (time + arriveTime);
    // At phase 0 with lateralRatio 0.5 the prediction is 0.5, which gives {0.75, 1} and {-1,
    // 0.25}.
    return SafeRangesAround(lateralRatio * std::cos(phase));
}

float MovableObstacleController::Lateral() const {
    return lateralOffset * std::cos(speed * time + startAngle);
}

}  // namespace race
