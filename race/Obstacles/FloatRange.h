#pragma once

namespace race {

// A span of values from min to max.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    // Uniform in [min, max], both ends included.
    float GetRandom() const;
};

}  // namespace race
