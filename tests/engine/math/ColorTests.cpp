/*
 * Tests float colours against their 8-bit form, HTML text and hue, saturation and value. Many
 * checks are round trips, which need both directions of a conversion to agree. Hue is a fraction
 * of a full turn, so 0 and 1 both mean red.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/ColorUtility.h"

using namespace engine;

TEST(Color, LerpClampsAndLerpUnclampedExtrapolates) {
    const Color from(0, 0, 0, 0);
    const Color to(1, 0.5f, 0.25f, 1);
    EXPECT_EQ(Color::Lerp(from, to, 0.5f), Color(0.5f, 0.25f, 0.125f, 0.5f));
    EXPECT_EQ(Color::Lerp(from, to, 2.0f), to);
    EXPECT_EQ(Color::LerpUnclamped(from, to, 2.0f), Color(2, 1, 0.5f, 2));
    EXPECT_EQ(to.WithAlpha(0.3f), Color(1, 0.5f, 0.25f, 0.3f));
}

TEST(Color, Color32ConversionClampsAndRounds) {
    // 0.5 * 255 = 127.5 rounds up to 128. Values outside 0 to 1 clamp to the nearer end, and NaN
    // becomes 0.
    EXPECT_EQ(Color32(Color(1.2f, -0.1f, 0.5f, std::nanf(""))), Color32(255, 0, 128, 0));
    EXPECT_EQ(Color(Color32(255, 0, 51, 255)), Color(1, 0, 0.2f, 1));
    // Each byte value must survive the trip through float. Truncating instead of rounding could
    // lose 1 wherever the float lands just below a whole number.
    for (int v = 0; v < 256; ++v) {
        const auto b = static_cast<uint8_t>(v);
        const Color32 c(b, static_cast<uint8_t>(255 - v), b, b);
        EXPECT_EQ(Color32(Color(c)), c) << v;
    }
}

TEST(ColorUtility, ParsesHtmlColours) {
    struct Case {
        const char* text;
        Color32 expected;
    };
    // Short forms double each digit, so "a" becomes AA = 170 and "8" becomes 88 = 136. Without
    // alpha digits the colour is opaque.
    const Case cases[] = {
        {"#FF0000", {255, 0, 0, 255}}, {"#00ff0080", {0, 255, 0, 128}},      {"#f0a", {255, 0, 170, 255}},
        {"#F0A8", {255, 0, 170, 136}}, {"#123456", {0x12, 0x34, 0x56, 255}}, {"orange", {255, 165, 0, 255}},
        {"RED", {255, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        const std::optional<Color> parsed = ColorUtility::TryParseHtmlString(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(Color32(*parsed), c.expected) << c.text;
    }
    // These cover a missing "#", digit counts of 0, 5 and 7, a non-hex digit, a trailing space and
    // a name with an extra letter.
    for (const char* bad : {"", "#", "#12345", "#GG0000", "FF0000", "#FF00001", "#FF0000 ", "redd"}) {
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(bad).has_value()) << bad;
    }
}

TEST(ColorUtility, HtmlStringsRoundTrip) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(0, 0, 1, 0)), "0000FF00");
    for (int v = 0; v < 256; v += 5) {
        const auto b = static_cast<uint8_t>(v);
        const Color32 c(b, static_cast<uint8_t>(255 - v), static_cast<uint8_t>(v / 2), b);
        const auto parsed = ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA(Color(c)));
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(Color32(*parsed), c) << v;
    }
}

TEST(Color, RGBToHSVOfKnownColours) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // For (1, 0, 0.5) red is largest, so the hue is (0 - 0.5) / 6 = -1/12, which wraps to 11/12.
    // Greys and black have no hue and report 0.
    const Case cases[] = {{Color::red(), 0, 1, 1},
                          {Color::green(), 1 / 3.0f, 1, 1},
                          {Color::blue(), 2 / 3.0f, 1, 1},
                          {Color::gray(), 0, 0, 0.5f},
                          {Color(1, 0, 0.5f), 11 / 12.0f, 1, 1},
                          {Color(0.5f, 0.25f, 0.25f), 0, 0.5f, 0.5f},
                          {Color::black(), 0, 0, 0}};
    for (const Case& c : cases) {
        // Starting at -1, outside the expected results, exposes an output that was never written.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-6f) << c.rgb;
        EXPECT_NEAR(s, c.s, 1e-6f) << c.rgb;
        EXPECT_NEAR(v, c.v, 1e-6f) << c.rgb;
    }
}

TEST(Color, HSVRoundTripsAndWrapsHue) {
    for (float r = 0; r <= 1.0f; r += 0.125f) {
        for (float g = 0; g <= 1.0f; g += 0.25f) {
            for (float b = 0; b <= 1.0f; b += 0.2f) {
                float h, s, v;
                Color::RGBToHSV(Color(r, g, b), h, s, v);
                const Color back = Color::HSVToRGB(h, s, v);
                EXPECT_NEAR(back.r, r, 1e-5f);
                EXPECT_NEAR(back.g, g, 1e-5f);
                EXPECT_NEAR(back.b, b, 1e-5f);
                EXPECT_EQ(back.a, 1.0f);
            }
        }
    }
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1, 1), Color::red());
    // A negative hue wraps by whole turns: -1/3 becomes 2/3, which is blue.
    EXPECT_EQ(Color::HSVToRGB(-1 / 3.0f, 1, 1), Color::blue());
    // The last argument decides whether a value above 1 passes through as 2 or is clamped to 1.
    EXPECT_EQ(Color::HSVToRGB(0, 0, 2, true), Color(2, 2, 2));
    EXPECT_EQ(Color::HSVToRGB(0, 0, 2, false), Color::white());
    // A NaN hue counts as 0, hence red.
    EXPECT_EQ(Color::HSVToRGB(std::nanf(""), 1, 1), Color::red());
}
