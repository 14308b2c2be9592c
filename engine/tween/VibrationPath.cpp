/*
 * Works out a list of offsets up front and later interpolates along it. Shake and Punch both take
 * their length from SwingCount, fill all but the last entry with swings and close with zero, so
 * the motion ends where it began. Evaluate supplies the starting zero itself, so n stored points
 * make n equal segments.
 */
#include "engine/tween/VibrationPath.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"

namespace engine {

namespace {

// Harmonic shakes turn by this share of the randomness.
constexpr float kHarmonicTurnShare = 0.25f;

// Some unit axis at right angles to direction.
Vector3 PerpendicularAxis(Vector3 direction) {
    // The cross product of nearly parallel vectors is almost zero and has no usable direction, so
    // up and then right are tried instead. A unit direction cannot be parallel to both.
    Vector3 axis = Vector3::Cross(direction, Random::onUnitSphere());
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(direction, Vector3::up());
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(direction, Vector3::right());
    return axis.normalized();
}

}  // namespace

int VibrationPath::SwingCount(float duration, int vibrato) {
    // The product is truncated: vibrato 10 over 0.55 seconds gives 5. The minimum of 2 leaves one
    // real swing before the closing zero and keeps the divisor count - 1 above zero.
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

VibrationPath VibrationPath::Shake(float duration, Vector3 strength, int vibrato, float randomness,
                                   bool fadeOut, ShakeRandomnessMode mode) {
    const int count = SwingCount(duration, vibrato);
    const float spread = Mathf::Clamp(randomness, 0.0f, 180.0f) *
                         (mode == ShakeRandomnessMode::Harmonic ? kHarmonicTurnShare : 1.0f);
    std::vector<Vector3> points;
    points.reserve(static_cast<size_t>(count));
    Vector3 direction = Random::onUnitSphere();
    for (int i = 0; i < count - 1; ++i) {
        if (i > 0) {
            // Half a turn reverses the swing and spread bends it. Randomness 90 in harmonic mode
            // gives a spread of 22.5, so turns lie between 157.5 and 202.5 degrees.
            const float turn = 180.0f + Random::Range(-spread, spread);
            direction = Quaternion::AngleAxis(turn, PerpendicularAxis(direction)) * direction;
        }
        const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
        points.push_back(Vector3::Scale(direction, strength) * fade);
    }
    points.push_back(Vector3::zero());
    return VibrationPath(std::move(points));
}

VibrationPath VibrationPath::Punch(float duration, Vector3 punch, int vibrato, float elasticity) {
    const int count = SwingCount(duration, vibrato);
    const float back = Mathf::Clamp01(elasticity);
    std::vector<Vector3> points;
    points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count - 1; ++i) {
        const float decay = 1.0f - static_cast<float>(i) / static_cast<float>(count - 1);
        // Even entries go towards the punch and odd ones back past the start. With count 5 and
        // elasticity 0.5 the factors are 1, -0.375, 0.5, -0.125, then the closing zero.
        points.push_back(i % 2 == 0 ? punch * decay : punch * (-back * decay));
    }
    points.push_back(Vector3::zero());
    return VibrationPath(std::move(points));
}

Vector3 VibrationPath::Evaluate(float t) const {
    if (m_Points.empty()) return Vector3::zero();
    const int count = static_cast<int>(m_Points.size());
    const float scaled = Mathf::Clamp01(t) * static_cast<float>(count);
    // At t = 1 scaled equals count, so the index is capped and the remainder of 1 lands on the
    // last point. With 4 points, t = 0.625 gives 2.5: halfway from point 1 to point 2.
    const int segment = std::min(count - 1, static_cast<int>(scaled));
    const Vector3 from = segment == 0 ? Vector3::zero() : m_Points[static_cast<size_t>(segment - 1)];
    return Vector3::LerpUnclamped(from, m_Points[static_cast<size_t>(segment)],
                                  scaled - static_cast<float>(segment));
}

}  // namespace engine
