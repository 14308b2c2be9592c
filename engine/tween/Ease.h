#pragma once

#include <memory>

#include "engine/math/AnimationCurve.h"

namespace engine {

// The standard easing functions, numbered as stored in data.
enum class Ease {
    Unset = 0,  // the default ease (OutQuad)
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35
};

// Closed forms of the standard eases on a normalised time.
struct Easing {
    static constexpr float kDefaultOvershoot = 1.70158f;

    // Eased value of t in [0, 1]: 0 at the start and 1 at the end (a flash ease ends on 0 after an even
    // number of flashes). overshoot: the Back overshoot, the Elastic amplitude or the flash count;
    // period: the Elastic period as a fraction of the duration (0 picks the usual one).
    static float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0.0f);
};

// The ease a tween uses: a standard one or a curve read over [0, 1].
struct EaseSettings {
    Ease ease = Ease::OutQuad;                    // used when no curve is set
    float overshoot = Easing::kDefaultOvershoot;  // Back overshoot, Elastic amplitude, flash count
    float period = 0.0f;                          // Elastic period (0: the usual one)
    std::shared_ptr<const AnimationCurve> curve;  // replaces the standard ease when set

    float Evaluate(float t) const {
        return curve ? curve->Evaluate(t) : Easing::Evaluate(ease, t, overshoot, period);
    }
};

}  // namespace engine
