#pragma once

#include <cstdint>

#include "engine/math/Vector.h"
#include "race/Track/RoadPoint.h"

namespace race {

class MapSplineManager;

class RoadPointUtility {
public:
    // The road point nearest a position among the first `searchPoint` + 1 points (forward) or the last
    // `searchPoint` + 1 (backward, walked from the end); of equally near points the first one met wins.
    // A track without points answers a default point.
    static RoadPoint GetClosestRoadPoint(engine::Vector3 position, int32_t searchPoint, bool searchForward,
                                         const MapSplineManager& splineManager);
};

}  // namespace race
