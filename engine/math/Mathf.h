/*
 * Gives the other math types their scalar helpers, nearly all inline and without state. Clamp
 * underlies many of them: the clamped blends go through Clamp01, and the angle functions go
 * through Repeat. The integer conversions share ToIntSaturated.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

// Float helpers with the usual engine semantics (clamped lerps, degrees, approximate equality).
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float, not the gap between 1 and the next float, so it is no use as a
    // general tolerance.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // NaN fails both comparisons and comes back as NaN.
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Equal ends would divide by zero and give 0 instead.
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    // Also wraps negative t: -1 with length 3 gives 2. Rounding can make the result equal to
    // length itself.
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    // Runs up and back down: with length 3, t = 4 gives 3 - |4 - 3| = 2.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    // The shorter way round, above -180 and up to 180: from 10 to 350 is -20, not 340.
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        return delta > 180.0f ? delta - 360.0f : delta;
    }
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = Infinity);
    static bool Approximately(float a, float b) {
        // The tolerance grows with the larger operand; the second term covers values at or near
        // zero.
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    // Rounds half to even, as the engine's float rounding does.
    static float Round(float v) { return std::nearbyint(v); }
    // Safe conversions: non-finite or out-of-range values give 0 or the nearest bound.
    static int32_t RoundToInt(float v) { return ToIntSaturated(std::nearbyint(v)); }
    static int32_t FloorToInt(float v) { return ToIntSaturated(std::floor(v)); }
    static int32_t CeilToInt(float v) { return ToIntSaturated(std::ceil(v)); }
    // Takes a double because float can't hold 2147483647 exactly. Infinity gives 0, while 3e9
    // gives the largest int.
    static int32_t ToIntSaturated(double v) {
        if (!std::isfinite(v)) return 0;
        if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
        if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(v);
    }
};

}  // namespace engine
