#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

// The offsets a shake or a punch swings through, evenly spread over the tween: from zero through each
// offset and back to zero at the end.
class VibrationPath {
public:
    VibrationPath() = default;

    // vibrato swings per second (at least two in all); randomness in degrees (0 to 180) turns each swing
    // away from the exact opposite of the last one; fadeOut shrinks the swings towards the end.
    // Directions come from the process-wide Random.
    static VibrationPath Shake(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                               ShakeRandomnessMode mode);
    // Swings to punch and back past the start by elasticity (0 to 1) times the swing, shrinking each time.
    static VibrationPath Punch(float duration, Vector3 punch, int vibrato, float elasticity);

    // The offset at progress t (0 to 1).
    Vector3 Evaluate(float t) const;

private:
    explicit VibrationPath(std::vector<Vector3> points) : m_Points(std::move(points)) {}
    static int SwingCount(float duration, int vibrato);

    std::vector<Vector3> m_Points;  // offsets in order, the last one zero
};

}  // namespace engine
