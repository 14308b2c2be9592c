/*
 * Turns normalised time into eased progress. Easing::Evaluate settles the two ends first, then
 * computes the simple eases in place and sends elastic, bounce and flash eases to the helpers
 * above it. The flash helper calls Evaluate back with a plain shape, so the recursion goes one
 * level deep. Nothing is stored between calls, and the overshoot argument changes meaning with the
 * ease.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr float kPi = Mathf::PI;
constexpr float kTwoPi = 2.0f * Mathf::PI;

// Four parabolas that meet at height 1. 7.5625 is 2.75 squared, so the first reaches 1 at t = 1 /
// 2.75; the others are centred on the time subtracted and dip to 0.75, 0.9375 and 0.984375. At t =
// 2 / 2.75 the second gives 0.25 + 0.75 = 1, so changing one constant alone makes the curve jump.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

// Shift of the sine wave so an elastic ease starts and ends where it should.
float ElasticShift(float& amplitude, float period) {
    // The asin below needs 1 / amplitude to be at most 1. A smaller amplitude is raised to 1
    // through the reference, so the caller scales by the raised value too; asin(1) is a quarter
    // turn, hence period / 4.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    // Amplitude 1.70158 and period 0.3 give a shift of about 0.03, where the scaled sine comes to
    // 1, as the curve's ends need.
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

float InElastic(float t, float amplitude, float period) {
    const float p = period == 0.0f ? 0.3f : period;
    const float s = ElasticShift(amplitude, p);
    t -= 1.0f;
    return -(amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
}

float OutElastic(float t, float amplitude, float period) {
    const float p = period == 0.0f ? 0.3f : period;
    const float s = ElasticShift(amplitude, p);
    return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

float InOutElastic(float t, float amplitude, float period) {
    const float p = period == 0.0f ? 0.45f : period;
    const float s = ElasticShift(amplitude, p);
    // Time now runs from -1 to 1, and both halves give 0.5 at 0, so they join without a step.
    t = t * 2.0f - 1.0f;
    if (t < 0.0f) return -0.5f * (amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
    return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1.0f;
}

// Flashes: the value runs 0 -> 1 -> 0 ... once per flash; shape eases each run.
float FlashWave(float t, float flashes, Ease shape) {
    const int count = std::max(1, static_cast<int>(std::lround(flashes)));
    const float scaled = t * static_cast<float>(count);
    // Rounding can bring scaled up to count just before the end; the cap keeps that in the last
    // run. With 3 flashes, t = 0.6 gives scaled 1.8 and step 1, and a linear shape yields 1 - 0.8
    // = 0.2.
    const int step = std::min(count - 1, static_cast<int>(scaled));
    const float u = Easing::Evaluate(shape, scaled - static_cast<float>(step));
    return step % 2 == 0 ? u : 1.0f - u;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshoot, float period) {
    const bool flash =
        ease == Ease::Flash || ease == Ease::InFlash || ease == Ease::OutFlash || ease == Ease::InOutFlash;
    // The ends are returned exactly because some formulas miss them: InExpo at 0 would give about
    // 0.001.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) {
        if (!flash) return 1.0f;
        // An odd count ends on a rising run, an even one on a falling run. The default overshoot
        // 1.70158 rounds to 2 flashes, so it ends on 0.
        return std::max(1L, std::lround(overshoot)) % 2 == 1 ? 1.0f : 0.0f;
    }
    const float s = overshoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::Unset:
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad: {
            if (t < 0.5f) return 2.0f * t * t;
            const float u = 2.0f * t - 1.0f;
            return -0.5f * (u * (u - 2.0f) - 1.0f);
        }
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * u + 2.0f);
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            const float u = t - 1.0f;
            return -(u * u * u * u - 1.0f);
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.0f * t * t * t * t;
            const float u = 2.0f * t - 2.0f;
            return -0.5f * (u * u * u * u - 2.0f);
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            const float u = t - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16.0f * t * t * t * t * t;
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * u * u * u + 2.0f);
        }
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 10.0f * (2.0f * t - 1.0f));
            return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (2.0f * t - 1.0f)));
        case Ease::InCirc:
            return -(std::sqrt(1.0f - t * t) - 1.0f);
        case Ease::OutCirc: {
            const float u = t - 1.0f;
            return std::sqrt(1.0f - u * u);
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return -0.5f * (std::sqrt(1.0f - 4.0f * t * t) - 1.0f);
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
        }
        case Ease::InElastic:
            return InElastic(t, s, period);
        case Ease::OutElastic:
            return OutElastic(t, s, period);
        case Ease::InOutElastic:
            return InOutElastic(t, s, period);
        case Ease::InBack:
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            // With the default overshoot this peaks near 1.1 at about t = 0.58 before settling on
            // 1.
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            const float s2 = s * 1.525f;
            const float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * (u * u * ((s2 + 1.0f) * u - s2));
            const float v = u - 2.0f;
            return 0.5f * (v * v * ((s2 + 1.0f) * v + s2) + 2.0f);
        }
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? InBounce(t * 2.0f) * 0.5f : OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
        case Ease::Flash:
            return FlashWave(t, s, Ease::Linear);
        case Ease::InFlash:
            return FlashWave(t, s, Ease::InQuad);
        case Ease::OutFlash:
            return FlashWave(t, s, Ease::OutQuad);
        case Ease::InOutFlash:
            return FlashWave(t, s, Ease::InOutQuad);
    }
    // Reached by a value outside the enum, such as a number cast from data, which then plays
    // linearly.
    return t;
}

}  // namespace engine
