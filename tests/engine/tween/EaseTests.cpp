/*
 * Compares the easing functions with separately written formulas, first by direct evaluation and
 * then through running tweens. One table of reference cases serves both, so a case added there is
 * checked in both ways. Ends, elastic and flash eases have tests of their own, and the last tests
 * cover the default ease, curves and overshoot.
 */
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kC1 = 1.70158f;
// One more than kC1, so that the back ease kC3 t^3 - kC1 t^2 gives exactly 1 at t = 1.
constexpr float kC3 = kC1 + 1.0f;

// Four parabolas that meet at height 1. The first gets there at t = 1 / 2.75, since 2.75 squared
// is 7.5625. The others dip to 0.75, 0.9375 and 0.984375 in the middle of their spans.
float Bounce(float t) {
    const float n1 = 7.5625f;
    const float d1 = 2.75f;
    if (t < 1.0f / d1) return n1 * t * t;
    if (t < 2.0f / d1) return n1 * std::pow(t - 1.5f / d1, 2.0f) + 0.75f;
    if (t < 2.5f / d1) return n1 * std::pow(t - 2.25f / d1, 2.0f) + 0.9375f;
    return n1 * std::pow(t - 2.625f / d1, 2.0f) + 0.984375f;
}

// Reference forms written independently of the engine's (the common "easings" formulations).
struct EaseCase {
    Ease ease;
    std::function<float(float)> expected;
};

// The exponential forms treat an end apart because the power never reaches it: 2^-10 is about
// 0.001, not 0. The two-part forms switch at 0.5, where both halves must agree.
std::vector<EaseCase> ReferenceCases() {
    return {
        {Ease::Linear, [](float t) { return t; }},
        {Ease::InSine, [](float t) { return 1.0f - std::cos(t * kPi / 2.0f); }},
        {Ease::OutSine, [](float t) { return std::sin(t * kPi / 2.0f); }},
        {Ease::InOutSine, [](float t) { return -(std::cos(kPi * t) - 1.0f) / 2.0f; }},
        {Ease::InQuad, [](float t) { return t * t; }},
        {Ease::OutQuad, [](float t) { return 1.0f - (1.0f - t) * (1.0f - t); }},
        {Ease::InOutQuad,
         [](float t) { return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f; }},
        {Ease::InCubic, [](float t) { return t * t * t; }},
        {Ease::OutCubic, [](float t) { return 1.0f - std::pow(1.0f - t, 3.0f); }},
        {Ease::InOutCubic,
         [](float t) {
             // At 0.5 the first half would give 4 x 0.125 = 0.5 and the second gives 1 - 1 / 2 =
             // 0.5, so there is no jump.
             return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
         }},
        {Ease::OutQuart, [](float t) { return 1.0f - std::pow(1.0f - t, 4.0f); }},
        {Ease::InQuint, [](float t) { return std::pow(t, 5.0f); }},
        {Ease::InExpo, [](float t) { return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f); }},
        {Ease::OutExpo, [](float t) { return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }},
        {Ease::InOutCirc,
         [](float t) {
             return t < 0.5f ? (1.0f - std::sqrt(1.0f - std::pow(2.0f * t, 2.0f))) / 2.0f
                             : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
         }},
        {Ease::InBack, [](float t) { return kC3 * t * t * t - kC1 * t * t; }},
        {Ease::OutBack,
         [](float t) { return 1.0f + kC3 * std::pow(t - 1.0f, 3.0f) + kC1 * std::pow(t - 1.0f, 2.0f); }},
        {Ease::OutBounce, Bounce},
        {Ease::InBounce, [](float t) { return 1.0f - Bounce(1.0f - t); }},
    };
}

// Code that casts numbers to eases depends on these values, as the loop over 1 to 31 further down
// does.
TEST(EaseTest, KeepsTheUsualNumbering) {
    EXPECT_EQ(static_cast<int>(Ease::Unset), 0);
    EXPECT_EQ(static_cast<int>(Ease::Linear), 1);
    EXPECT_EQ(static_cast<int>(Ease::InSine), 2);
    EXPECT_EQ(static_cast<int>(Ease::OutQuad), 6);
    EXPECT_EQ(static_cast<int>(Ease::OutCubic), 9);
    EXPECT_EQ(static_cast<int>(Ease::InExpo), 17);
    EXPECT_EQ(static_cast<int>(Ease::InElastic), 23);
    EXPECT_EQ(static_cast<int>(Ease::InBack), 26);
    EXPECT_EQ(static_cast<int>(Ease::OutBack), 27);
    EXPECT_EQ(static_cast<int>(Ease::InOutBounce), 31);
    EXPECT_EQ(static_cast<int>(Ease::Flash), 32);
    EXPECT_EQ(static_cast<int>(Ease::InOutFlash), 35);
}

TEST(EaseTest, MatchesTheClosedForms) {
    for (const EaseCase& c : ReferenceCases()) {
        // The ends 0 and 1 are left out here, as another test requires them to be exact.
        for (float t : {0.1f, 0.25f, 0.5f, 0.7f, 0.9f}) {
            EXPECT_NEAR(Easing::Evaluate(c.ease, t), c.expected(t), 1e-5f)
                << "ease " << static_cast<int>(c.ease) << " at " << t;
        }
    }
}

TEST(EaseTest, ElasticWithUnitAmplitudeMatchesTheClosedForm) {
    // This is the period 0.3 in another form: (10 t - 0.75) x 2 pi / 3 equals (t - 0.075) x 2 pi /
    // 0.3, where 0.075 is a quarter of the period.
    const float c4 = 2.0f * kPi / 3.0f;
    for (float t : {0.05f, 0.2f, 0.5f, 0.8f}) {
        const float expected = std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c4) + 1.0f;
        EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, t, 1.0f, 0.3f), expected, 1e-5f) << t;
    }
}

TEST(EaseTest, EveryStandardEaseRunsFromZeroToOne) {
    // Stops before the flashes, which start at 32, because a flash with an even count ends at 0.
    // Equality is exact, so a tween lands on its end value without a rounding error.
    for (int e = 1; e <= 31; ++e) {
        EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f) << e;
        EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f) << e;
    }
}

TEST(EaseTest, FlashesRunUpAndDownOncePerFlash) {
    // Three flashes: up, down, up.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.0f / 6.0f, 3.0f), 0.5f, 1e-5f);
    // Three flashes divide the time into thirds: 1/6 is halfway up, 1/3 is the top and 1/2 is
    // halfway down again. An odd count ends at the top, an even one at the bottom.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.0f / 3.0f, 3.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.5f, 3.0f), 0.5f, 1e-5f);
    EXPECT_EQ(Easing::Evaluate(Ease::Flash, 1.0f, 3.0f), 1.0f);
    EXPECT_EQ(Easing::Evaluate(Ease::Flash, 1.0f, 2.0f), 0.0f);
}

class EasedTweenTest : public EngineFixture {};

TEST_F(EasedTweenTest, TweenValuesFollowTheEaseAtEachTime) {
    for (const EaseCase& c : ReferenceCases()) {
        float x = 2.0f;
        // From 2 to 12 in two seconds, so a frame of 0.25 is an eighth of the way, and a linear
        // ease stands at 7 after four frames. The lambdas refer to the local x, so the tween must
        // be over before this pass ends, which the active count confirms.
        Tweens::To<float>([&x] { return x; }, [&x](float v) { x = v; }, 12.0f, 2.0f).SetEase(c.ease);
        for (int frame = 1; frame <= 8; ++frame) {
            Frame(0.25);
            const float t = static_cast<float>(frame) / 8.0f;
            EXPECT_NEAR(x, 2.0f + 10.0f * c.expected(t), 1e-4f)
                << "ease " << static_cast<int>(c.ease) << " at " << t;
        }
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

TEST_F(EasedTweenTest, DefaultEaseIsOutQuadAndUnsetMeansTheDefault) {
    float a = 0.0f;
    float b = 0.0f;
    Tweens::To<float>([&a] { return a; }, [&a](float v) { a = v; }, 1.0f, 1.0f);
    Tweens::To<float>([&b] { return b; }, [&b](float v) { b = v; }, 1.0f, 1.0f).SetEase(Ease::Unset);
    Frame(0.25);
    // At a quarter of the time this is 1 - 0.5625 = 0.4375, where a linear tween would be at 0.25.
    EXPECT_FLOAT_EQ(a, 1.0f - 0.75f * 0.75f);
    EXPECT_FLOAT_EQ(b, a);
}

TEST_F(EasedTweenTest, CurveEaseReadsTheCurveOverTheTween) {
    const AnimationCurve curve(
        {Keyframe(0.0f, 0.0f, 0.0f, 0.0f), Keyframe(0.5f, 1.5f), Keyframe(1.0f, 1.0f)});
    float x = 0.0f;
    Tweens::To<float>([&x] { return x; }, [&x](float v) { x = v; }, 10.0f, 1.0f).SetEase(curve);
    Frame(0.25);
    // Between keys the value depends on the tangents, so the curve itself is asked. At the middle
    // key it is 1.5, which takes x to 15, beyond the end value of 10.
    EXPECT_NEAR(x, 10.0f * curve.Evaluate(0.25f), 1e-4f);
    Frame(0.25);
    EXPECT_NEAR(x, 15.0f, 1e-4f);
    Frame(0.5);
    EXPECT_NEAR(x, 10.0f, 1e-4f);
}

TEST_F(EasedTweenTest, BackOvershootIsSettable) {
    float x = 0.0f;
    Tweens::To<float>([&x] { return x; }, [&x](float v) { x = v; }, 1.0f, 1.0f).SetEase(Ease::InBack, 3.0f);
    Frame(0.5);
    // With overshoot 3 this is 0.25 x (2 - 3) = -0.25: the tween first moves away from its target.
    EXPECT_NEAR(x, 0.25f * (4.0f * 0.5f - 3.0f), 1e-5f);
}

}  // namespace
