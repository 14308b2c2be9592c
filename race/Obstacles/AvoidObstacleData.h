#pragma once

#include <cstdint>
#include <vector>

#include "race/Obstacles/FloatRange.h"

namespace race {

// The lateral ranges of the road that are safe past an obstacle, normalised to the road: -1 one edge,
// +1 the other.
struct AvoidObstacleData {
    // Among the ranges in use, the one whose midpoint is nearest `current` (the earliest on a tie);
    // entry 0 with none in use, an empty range without any entry.
    FloatRange GetClosestLateralOffsetNormalizedSafeRange(float current) const;
    // Entry 0 when the array holds one range, else a uniformly drawn one of those in use.
    FloatRange GetRandomLateralOffsetNormalizedSafeRange() const;

    std::vector<FloatRange> lateralOffsetNormalizedSafeRanges;  // the ranges, those in use first
    int32_t floatRangeCount = 0;                                // leading ranges in use

private:
    int32_t InUse() const;
    FloatRange First() const;
};

}  // namespace race
