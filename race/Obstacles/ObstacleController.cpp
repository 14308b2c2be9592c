#include "race/Obstacles/ObstacleController.h"

namespace race {

void ObstacleController::Start() {
    avoidData.floatRangeCount = static_cast<int32_t>(avoidData.lateralOffsetNormalizedSafeRanges.size());
}

AvoidObstacleData& ObstacleController::GetAvoidData(float /*arriveTime*/) {
    return avoidData;
}

}  // namespace race
