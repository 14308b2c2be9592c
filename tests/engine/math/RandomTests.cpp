/*
 * Checks that a seeded generator repeats its stream, respects the ends of its ranges and spreads
 * its results evenly. The statistical tests use fixed seeds, so they give the same counts on each
 * run, but a change in how many raw numbers a method draws shifts those counts. The static Random
 * is one shared stream, so its test seeds it before drawing.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "engine/math/Random.h"

using namespace engine;

namespace {

// The generator comes in by reference, so the caller's stream moves on by count numbers.
std::vector<uint32_t> Draws(RandomGenerator& rng, int count) {
    std::vector<uint32_t> out;
    for (int i = 0; i < count; ++i) out.push_back(rng.NextUInt());
    return out;
}

}  // namespace

TEST(RandomGenerator, SameSeedSameStreamOnEveryRun) {
    RandomGenerator a(42);
    RandomGenerator b(42);
    RandomGenerator other(43);
    const std::vector<uint32_t> first = Draws(a, 64);
    EXPECT_EQ(first, Draws(b, 64));
    EXPECT_NE(first, Draws(other, 64));
    // Replays saved with a seed depend on the exact stream.
    RandomGenerator golden(42);
    EXPECT_EQ(Draws(golden, 3), (std::vector<uint32_t>{1776835114u, 4165204688u, 17111135u}));

    RandomGenerator c(7);
    Draws(c, 5);
    // The state is taken five draws in, so restoring it must resume mid-stream and not at the
    // seed.
    const RandomGenerator::State saved = c.state();
    const std::vector<uint32_t> after = Draws(c, 8);
    c.SetState(saved);
    EXPECT_EQ(Draws(c, 8), after);
}

TEST(RandomGenerator, AllZeroStateReseeds) {
    RandomGenerator rng(1);
    rng.SetState({});
    EXPECT_EQ(rng.state(), RandomGenerator(0).state());
}

TEST(RandomGenerator, IntRangeExcludesTheTopAndCoversEveryValue) {
    RandomGenerator rng(1);
    std::array<int, 4> counts{};
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) {
        const int32_t v = rng.Range(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 2);
        // Adding 2 shifts the results -2 to 1 onto the indices 0 to 3.
        ++counts[static_cast<size_t>(v + 2)];
    }
    // Each value is due 10000 times, and a tenth of that is allowed either way.
    for (int c : counts) EXPECT_NEAR(c, draws / 4, draws / 40);
    std::set<int32_t> pair;
    for (int i = 0; i < 200; ++i) pair.insert(rng.Range(0, 2));
    EXPECT_EQ(pair, (std::set<int32_t>{0, 1}));
}

TEST(RandomGenerator, IntRangeEdgeCases) {
    RandomGenerator rng(3);
    EXPECT_EQ(rng.Range(5, 5), 5);
    // An empty or reversed integer range returns its first argument.
    EXPECT_EQ(rng.Range(7, 3), 7);
    const int32_t lo = std::numeric_limits<int32_t>::min();
    const int32_t hi = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(rng.Range(lo, lo + 1), lo);
    EXPECT_EQ(rng.Range(hi - 1, hi), hi - 1);
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        // This range is 4294967295 wide, more than int32_t can hold, so the width must be worked
        // out in unsigned or wider arithmetic.
        const int32_t v = rng.Range(lo, hi);
        ASSERT_LT(v, hi);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomGenerator, FloatRangeIncludesBothEnds) {
    RandomGenerator rng(5);
    const float lo = 1.0f;
    // No float lies between these two, so a draw can only give one of the ends, and both must turn
    // up.
    const float hi = std::nextafter(lo, 2.0f);
    std::set<float> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(rng.Range(lo, hi));
        seen.insert(rng.Range(hi, lo));  // reversed ends work the same
    }
    EXPECT_EQ(seen, (std::set<float>{lo, hi}));

    const float max = std::numeric_limits<float>::max();
    for (int i = 0; i < 1000; ++i) {
        // The width max - (-max) overflows a float to infinity, so a plain lo + (hi - lo) * u
        // would fail here.
        const float v = rng.Range(-max, max);
        ASSERT_TRUE(std::isfinite(v));
        const float u = rng.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(rng.Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomGenerator, GeometricDrawsAreUniformInTheirShapes) {
    RandomGenerator rng(9);
    const int draws = 20000;
    // Drawing the radius evenly would put half the points inside half the radius, in the disc and
    // the ball alike. These counts tell that apart from an even spread over area or volume.
    int innerDisc = 0, innerBall = 0, upperHalf = 0;
    for (int i = 0; i < draws; ++i) {
        const Vector2 c = rng.insideUnitCircle();
        ASSERT_LE(c.magnitude(), 1.0f + 1e-6f);
        innerDisc += c.magnitude() < 0.5f;
        const Vector3 b = rng.insideUnitSphere();
        ASSERT_LE(b.magnitude(), 1.0f + 1e-6f);
        innerBall += b.magnitude() < 0.5f;
        const Vector3 s = rng.onUnitSphere();
        ASSERT_NEAR(s.magnitude(), 1.0f, 1e-5f);
        upperHalf += s.y > 0.0f;
        const Quaternion q = rng.rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // Area and volume fractions inside half the radius: 1/4 and 1/8.
    EXPECT_NEAR(innerDisc / double(draws), 0.25, 0.02);
    EXPECT_NEAR(innerBall / double(draws), 0.125, 0.015);
    EXPECT_NEAR(upperHalf / double(draws), 0.5, 0.02);
}

TEST(Random, GlobalStreamRepeatsAfterInitState) {
    Random::InitState(123);
    const int32_t i = Random::Range(0, 1000);
    const float f = Random::Range(-1.0f, 1.0f);
    const float v = Random::value();
    const Vector3 p = Random::onUnitSphere();
    Random::InitState(123);
    // The same calls must follow in the same order, because each one advances the shared state.
    EXPECT_EQ(Random::Range(0, 1000), i);
    EXPECT_EQ(Random::Range(-1.0f, 1.0f), f);
    EXPECT_EQ(Random::value(), v);
    EXPECT_EQ(Random::onUnitSphere(), p);

    RandomGenerator same(123);
    EXPECT_EQ(same.Range(0, 1000), i);  // the global stream is an ordinary generator
}
