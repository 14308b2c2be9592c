/*
 * Finds the nearest road point by a linear scan over a window at either end of the track,
 * comparing squared distances to avoid square roots, and returns a copy.
 */
#include "race/Track/RoadPointUtility.h"

#include <algorithm>

#include "race/Track/MapSplineManager.h"

namespace race {

RoadPoint RoadPointUtility::GetClosestRoadPoint(engine::Vector3 position, int32_t searchPoint,
                                                bool searchForward, const MapSplineManager& splineManager) {
    const auto& points = splineManager.roadPoints;
    if (points.empty()) return {};
    const int32_t last = static_cast<int32_t>(points.size()) - 1;
    const int32_t first = searchForward ? 0 : last;
    // With 100 points and searchPoint 10, forward scans 0 to 10 and backward 99 down to 89; larger
    // values stop at the track's ends.
    const int32_t end = searchForward ? std::min(searchPoint, last) : std::max(last - searchPoint, 0);
    const int32_t step = searchForward ? 1 : -1;
    int32_t best = first;
    float bestSqr = (points[first].position - position).sqrMagnitude();
    for (int32_t i = first + step; searchForward ? i <= end : i >= end; i += step) {
        const float sqr = (points[i].position - position).sqrMagnitude();
        if (sqr < bestSqr) {
            bestSqr = sqr;
            best = i;
        }
    }
    return points[best];
}

}  // namespace race
