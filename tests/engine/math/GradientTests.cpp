/*
 * Samples gradients that hold colour and alpha in separate key lists, each with its own times, in
 * blending and fixed mode. Setting keys sorts them by time and clamps the times to 0 to 1.
 */
#include <gtest/gtest.h>

#include "engine/math/Gradient.h"

using namespace engine;

TEST(Gradient, DefaultIsOpaqueWhite) {
    const Gradient g;
    for (float t : {0.0f, 0.5f, 1.0f}) EXPECT_EQ(g.Evaluate(t), Color::white());
}

TEST(Gradient, BlendInterpolatesColourAndAlphaSeparately) {
    Gradient g;
    g.SetKeys({{Color::blue(), 0.8f}, {Color::red(), 0.2f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    EXPECT_EQ(g.colorKeys().front().color, Color::red());  // sorted by time
    // For colour, (0.35 - 0.2) / 0.6 = 0.25 of the way from red to blue. Alpha has its own span
    // from 0 to 1, giving 1 - 0.35 = 0.65.
    EXPECT_EQ(g.Evaluate(0.35f), Color(0.75f, 0.0f, 0.25f, 0.65f));
    EXPECT_EQ(g.Evaluate(0.0f), Color::red().WithAlpha(1.0f));   // before the first colour key
    EXPECT_EQ(g.Evaluate(2.0f), Color::blue().WithAlpha(0.0f));  // after the last keys
}

TEST(Gradient, FixedTakesTheKeyAtOrAfterTheTime) {
    Gradient g;
    g.SetMode(GradientMode::Fixed);
    g.SetKeys({{Color::red(), 0.5f}, {Color::blue(), 1.0f}}, {{0.25f, 0.5f}, {1.0f, 1.0f}});
    struct Case {
        float time;
        Color expected;
    };
    // Time 0.5 still belongs to the key at 0.5, and 0.51 already takes the next one.
    const Case cases[] = {{0.0f, Color::red().WithAlpha(0.25f)},
                          {0.5f, Color::red().WithAlpha(0.25f)},
                          {0.51f, Color::blue()},
                          {1.5f, Color::blue()}};
    for (const Case& c : cases) EXPECT_EQ(g.Evaluate(c.time), c.expected) << c.time;
}

TEST(Gradient, KeyTimesAreClampedAndMissingKeysReadAsWhiteOpaque) {
    Gradient g;
    g.SetKeys({{Color::black(), -1.0f}, {Color::white(), 3.0f}}, {});
    EXPECT_EQ(g.colorKeys().front().time, 0.0f);
    EXPECT_EQ(g.colorKeys().back().time, 1.0f);
    EXPECT_EQ(g.Evaluate(0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    g.SetColorKeys({});
    EXPECT_EQ(g.Evaluate(0.5f), Color::white());
}
