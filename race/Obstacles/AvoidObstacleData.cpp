/*
 * Picks a safe lateral range from the leading floatRangeCount entries, by nearness or at random.
 * InUse keeps that count within the array before it bounds an index, and First covers the case of
 * no range in use.
 */
#include "race/Obstacles/AvoidObstacleData.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"

namespace race {

int32_t AvoidObstacleData::InUse() const {
    return std::clamp(floatRangeCount, 0, static_cast<int32_t>(lateralOffsetNormalizedSafeRanges.size()));
}

FloatRange AvoidObstacleData::First() const {
    return lateralOffsetNormalizedSafeRanges.empty() ? FloatRange{} : lateralOffsetNormalizedSafeRanges.front();
}

FloatRange AvoidObstacleData::GetClosestLateralOffsetNormalizedSafeRange(float current) const {
    const int32_t count = InUse();
    if (count == 0) return First();
    size_t best = 0;
    float bestGap = INFINITY;
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
        const FloatRange& range = lateralOffsetNormalizedSafeRanges[i];
        // With ranges {0.25, 1} and {-1, -0.25} and current 0.1, the midpoints 0.625 and -0.625
        // lie 0.525 and 0.725 away, so the first range wins.
        const float gap = std::abs((range.min + range.max) * 0.5f - current);
        if (gap < bestGap) {
            bestGap = gap;
            best = i;
        }
    }
    return lateralOffsetNormalizedSafeRanges[best];
}

FloatRange AvoidObstacleData::GetRandomLateralOffsetNormalizedSafeRange() const {
    if (lateralOffsetNormalizedSafeRanges.size() == 1) return First();
    const int32_t count = InUse();
    if (count == 0) return First();
    return lateralOffsetNormalizedSafeRanges[static_cast<size_t>(engine::Random::Range(0, count))];
}

}  // namespace race
