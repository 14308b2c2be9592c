/*
 * Holds an obstacle's safe ranges and recomputes them for the moving kinds. Start puts every entry
 * in use and the base GetAvoidData hands them out unchanged; SafeRangesAround overwrites the same
 * record, so a reference kept from an earlier query shows the latest answer.
 */
#include "race/Obstacles/ObstacleController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"

namespace race {
namespace {
constexpr float kExtreme = 0.75f;    // beyond this the obstacle leaves one side open
constexpr float kClearance = 0.25f;  // kept from the obstacle on either side
}  // namespace

void ObstacleController::Start() {
    avoidData.floatRangeCount = static_cast<int32_t>(avoidData.lateralOffsetNormalizedSafeRanges.size());
}

AvoidObstacleData& ObstacleController::GetAvoidData(float /*arriveTime*/) {
    return avoidData;
}

float ObstacleController::StartAngleAt(float startLateral, float lateralOffset) const {
    if (lateralOffset == 0.0f) {
        engine::Debug::LogWarning("Obstacle " + gameObject()->name() + " has no lateral offset.", this);
        return 0.0f;
    }
    // The clamp keeps the ratio within the domain of acos: 2 of 4 gives about 1.047 rad, and a
    // negative ratio becomes 0, which starts the swing at the centre.
    return std::acos(engine::Mathf::Clamp01(startLateral / lateralOffset));
}

AvoidObstacleData& ObstacleController::SafeRangesAround(float predicted) {
    std::vector<FloatRange>& ranges = avoidData.lateralOffsetNormalizedSafeRanges;
    if (ranges.size() < 2) ranges.resize(2);
    // At 0.8 the right-hand range would start at 1.05, beyond the road's edge, so only {-1, 0.5}
    // is offered.
    if (predicted > kExtreme) {
        ranges[0] = {-1.0f, 0.5f};
        avoidData.floatRangeCount = 1;
    } else if (predicted < -kExtreme) {
        ranges[0] = {-0.5f, 1.0f};
        avoidData.floatRangeCount = 1;
    } else {
        ranges[0] = {predicted + kClearance, 1.0f};
        ranges[1] = {-1.0f, predicted - kClearance};
        avoidData.floatRangeCount = 2;
    }
    return avoidData;
}

}  // namespace race
