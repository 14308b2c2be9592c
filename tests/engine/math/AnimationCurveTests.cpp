/*
 * Pins down how a curve turns keys into values: cubic Hermite blending between two keys, clamping
 * or wrapping outside them, and a step where a tangent is infinite. The editing tests then check
 * the rule behind that lookup, that key times stay finite, distinct and sorted. Key initialisers
 * read as time, value, in tangent, out tangent, and omitted tangents are flat.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/log/Debug.h"
#include "engine/math/AnimationCurve.h"

using namespace engine;

namespace {

// Motor torque shape: flat tangents through three keys.
AnimationCurve TorqueCurve() {
    return AnimationCurve({{0, 200}, {50, 300}, {200, 0}});
}

}  // namespace

TEST(AnimationCurve, EmptyAndSingleKeyCurvesAreFlat) {
    const AnimationCurve empty;
    // The tangents 5 and -3 must have no effect, since a single key has no segment to shape.
    const AnimationCurve single({{2.0f, 7.0f, 5.0f, -3.0f}});
    for (float t : {-100.0f, 0.0f, 2.0f, 3.0f, 1e9f}) {
        EXPECT_EQ(empty.Evaluate(t), 0.0f) << t;
        EXPECT_EQ(single.Evaluate(t), 7.0f) << t;
    }
}

TEST(AnimationCurve, PassesThroughKeysAndClampsOutside) {
    const AnimationCurve curve = TorqueCurve();
    struct Case {
        float time;
        float value;
    };
    const Case cases[] = {{0, 200},  {50, 300}, {200, 0},  {-10, 200},
                          {1000, 0}, {25, 250}, {125, 150}};  // flat-tangent midpoints sit halfway
    for (const Case& c : cases) EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << c.time;
    // A NaN time reads the first key's value instead of spreading NaN into the result.
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 200.0f);
}

TEST(AnimationCurve, HermiteBetweenKeysUsesBothTangentsScaledBySegmentLength) {
    const AnimationCurve curve({{0, 0, 0, 2}, {2, 4, -1, 0}});
    // s = 0.25: h00 = 0.84375, h10 = 0.140625, h01 = 0.15625, h11 = -0.046875, dt = 2.
    const float expected = 0.140625f * 2 * 2 + 0.15625f * 4 + -0.046875f * 2 * -1;
    // The segment is 2 long, so time 0.5 gives s = 0.25 and both tangents are multiplied by 2. The
    // terms are 0.5625 + 0.625 + 0.09375 = 1.28125.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), expected);
    EXPECT_FLOAT_EQ(expected, 1.28125f);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheKeyValue) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve curve({{0, 1, 0, inf}, {1, 5, 0, 0}});
    // The step holds the left value up to, but not including, the next key's time.
    EXPECT_EQ(curve.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, Factories) {
    const AnimationCurve linear = AnimationCurve::Linear(1, 2, 3, 6);
    // The slope is (6 - 2) / (3 - 1) = 2, so half a unit after the first key the value is 2 + 1 =
    // 3.
    EXPECT_FLOAT_EQ(linear.Evaluate(1.5f), 3.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(2.5f), 5.0f);

    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_EQ(ease[0].outTangent, 0.0f);
    EXPECT_EQ(ease[1].inTangent, 0.0f);

    const AnimationCurve zero = AnimationCurve::Constant(0, 1, 0);
    for (float t : {-1.0f, 0.3f, 2.0f}) EXPECT_EQ(zero.Evaluate(t), 0.0f);

    // Equal times leave no width to divide by for a slope, so the curve keeps just the first
    // value.
    const AnimationCurve degenerate = AnimationCurve::Linear(1, 5, 1, 9);
    EXPECT_EQ(degenerate.length(), 1);
    EXPECT_EQ(degenerate.Evaluate(0), 5.0f);
}

TEST(AnimationCurve, WrapModesMapOutsideTimesIntoTheKeys) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    curve.SetPostWrapMode(WrapMode::Loop);
    EXPECT_NEAR(curve.Evaluate(1.25f), 0.25f, 1e-6f);
    EXPECT_NEAR(curve.Evaluate(7.5f), 0.5f, 1e-6f);
    EXPECT_EQ(curve.Evaluate(-0.25f), 0.0f);  // pre-wrap still clamps

    curve.SetPreWrapMode(WrapMode::Loop);
    EXPECT_NEAR(curve.Evaluate(-0.25f), 0.75f, 1e-6f);

    curve.SetPostWrapMode(WrapMode::PingPong);
    // Ping-pong runs the second period backwards, so 1.25 maps to 2 - 1.25 = 0.75. The third runs
    // forwards again, so 2.25 maps to 0.25.
    EXPECT_NEAR(curve.Evaluate(1.25f), 0.75f, 1e-6f);
    EXPECT_NEAR(curve.Evaluate(2.25f), 0.25f, 1e-6f);
}

TEST(AnimationCurve, SetKeysSortsDropsDuplicateAndNonFiniteTimes) {
    ScopedLogCapture log;
    // Equal times must keep their input order through the sort, or 21 could win over 20. Five keys
    // go in and three remain.
    const AnimationCurve curve({{2, 20}, {0, 0}, {std::nanf(""), 99}, {2, 21}, {1, 10}});
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[0].time, 0.0f);
    EXPECT_EQ(curve[1].time, 1.0f);
    EXPECT_EQ(curve[2].value, 20.0f);  // the first key at a time wins
    EXPECT_TRUE(log->Contains(LogType::Error, "AnimationCurve: keys without a finite time were dropped"));
}

TEST(AnimationCurve, AddKeyKeepsOrderAndRefusesATakenTime) {
    AnimationCurve curve;
    // The result is the key's index after insertion, so time 0 goes in front of time 1 and returns
    // 0. A refused key returns -1 and leaves the curve as it was.
    EXPECT_EQ(curve.AddKey(Keyframe(1, 1)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(0, 0)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(2, 2)), 2);
    EXPECT_EQ(curve.AddKey(Keyframe(1, 5)), -1);
    EXPECT_EQ(curve.AddKey(std::nanf(""), 5), -1);
    EXPECT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[1].value, 1.0f);
}

TEST(AnimationCurve, AddKeyByValueTakesTangentsFromNeighbours) {
    AnimationCurve curve({{0, 0}, {2, 4}});
    ASSERT_EQ(curve.AddKey(1, 1), 1);
    EXPECT_FLOAT_EQ(curve[1].inTangent, 2.0f);  // mean of slopes 1 and 3
    EXPECT_FLOAT_EQ(curve[1].outTangent, 2.0f);
    ASSERT_EQ(curve.AddKey(3, 2), 3);
    EXPECT_FLOAT_EQ(curve[3].inTangent, -2.0f);  // last key: slope from its neighbour
    AnimationCurve lone;
    lone.AddKey(5, 5);
    EXPECT_EQ(lone[0].outTangent, 0.0f);
}

TEST(AnimationCurve, MoveKeyReordersAndNeverStacksTwoKeys) {
    ScopedLogCapture log;
    AnimationCurve curve({{0, 0}, {1, 1}, {2, 2}});
    // The key passes those at times 1 and 2, so it ends at index 2.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 30)), 2);
    EXPECT_EQ(curve[2].value, 30.0f);
    EXPECT_EQ(curve[0].time, 1.0f);

    // Onto another key's time: the moved key keeps its own time.
    EXPECT_EQ(curve.MoveKey(2, Keyframe(1, 40)), 2);
    EXPECT_EQ(curve[2].time, 3.0f);
    // Just the time is refused; the new value is still taken.
    EXPECT_EQ(curve[2].value, 40.0f);
    EXPECT_EQ(curve.length(), 3);

    EXPECT_EQ(curve.MoveKey(3, Keyframe(9, 9)), -1);
    curve.RemoveKey(-1);
    EXPECT_EQ(curve.length(), 3);
    EXPECT_TRUE(log->Contains(LogType::Error, "AnimationCurve.MoveKey: key index out of range"));
    EXPECT_TRUE(log->Contains(LogType::Error, "AnimationCurve.RemoveKey: key index out of range"));
    curve.RemoveKey(0);
    EXPECT_EQ(curve[0].time, 2.0f);
}
