#pragma once

#include <vector>

#include "race/Track/MapSplineManager.h"

namespace race {

// A two-way street: the oncoming carriageway runs the other way, its point count − 1 − i beside road
// point i.
class TwoWayMapSplineManager : public MapSplineManager {
public:
    std::vector<RoadPoint> oppositeRoadPoints;  // the oncoming lane's points, in its driving order
};

}  // namespace race
