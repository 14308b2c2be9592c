/*
 * Tables of inputs and expected texts pin down how numbers and time spans are written and how text
 * is read back as numbers. The formatting half covers fixed and custom patterns, rounding, group
 * separators and time spans. The parsing half contrasts strict readers, which take little more
 * than a plain number with blanks around it, with DoubleAnyStyle, which also takes group
 * separators, a currency sign, a trailing sign and parentheses. A refused text gives an empty
 * optional, so zero stays a valid result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/text/NumberFormat.h"
#include "platform/text/NumberParse.h"

using namespace platform;

TEST(NumberFormat, CSharpFormatsRoundHalfAwayFromZero) {
    const struct {
        double value;
        const char* format;
        const char* text;
    } cases[] = {
        {1234567, "N0", "1,234,567"},
        {1234.5, "N0", "1,235"},
        {-1234.5, "N0", "-1,235"},
        {999.5, "N0", "1,000"},
        {0.4, "N0", "0"},
        {1234.567, "N2", "1,234.57"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {7, "00", "07"},
        {12.345, "0.00", "12.35"},
        {2.675, "0.00", "2.68"},
        {0.995, "0.00", "1.00"},
        {-0.005, "0.00", "-0.01"},
        {-0.004, "0.00", "0.00"},
        {1e-7, "0.00", "0.00"},
        {5.25, "00.00", "05.25"},
        {123.456, "00.00", "123.46"},
        {0, "00.00", "00.00"},
        {3.14159, "F", "3.14"},
        {1.5, "F2", "1.50"},
        {2.5, "F0", "3"},
        {1e20, "F", "100000000000000000000.00"},
        {0.123456789, "0.00000", "0.12346"},
        {441, "0.00000", "441.00000"},
        {0.5, "##.##", ".5"},
        {12, "##.##", "12"},
        {1.234, "#.##", "1.23"},
        {0, "#", ""},
        {1234567, "#,##0", "1,234,567"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.text) << c.value << " " << c.format;
}

// Digits fill the placeholders from the right and literals keep their place among them: 1500 under
// "### ###" puts 500 after the space and 1 before it. Digits beyond the placeholders go in front,
// as in "1234 567", and the space remains even when no digit precedes it. From the leftmost 0 on,
// places are forced, so 5 under "#0#" is "05". A percent sign multiplies by 100, and a backslash
// or quotes turn a # into plain text.
TEST(NumberFormat, LiteralsInCustomPatternsStayWhereTheyStand) {
    const struct {
        double value;
        const char* format;
        const char* text;
    } cases[] = {
        {1500, "### ###", "1 500"},
        {150000, "### ###", "150 000"},
        {15, "### ###", " 15"},
        {0, "### ###", " "},
        {1234567, "### ###", "1234 567"},
        {-1500, "### ###", "-1 500"},
        {1500, "#\u00a0###", "1\u00a0500"},
        {1234567, "#,##0 $", "1,234,567 $"},
        {5, "$0", "$5"},
        {-5, "$0", "-$5"},
        {2.5, "0.0 km", "2.5 km"},
        {2, "0.# km", "2 km"},
        {12.5, "x0.0y", "x12.5y"},
        {7, "\\#0", "#7"},
        {7, "'#'0\"0\"", "#70"},
        {0.25, "0%", "25%"},
        {0.125, "0.0 %", "12.5 %"},
        {5, "#0#", "05"},
        {1.5, ".00", "1.50"},
        {0.5, ".00", ".50"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.text) << c.value << " " << c.format;
    // The integer and float overloads must place literals just as the double one does.
    EXPECT_EQ(NumberFormat::Format(int32_t{1500}, "### ###"), "1 500");
    EXPECT_EQ(NumberFormat::Format(1500.0f, "### ###"), "1 500");
}

TEST(NumberFormat, FloatsUseSevenSignificantDigitsAndIntegersAreExact) {
    // The float nearest to 1.005 lies just below it; rounding to seven significant digits first
    // gives 1.005 again, which then rounds up.
    EXPECT_EQ(NumberFormat::Format(1.005f, "0.00"), "1.01");
    EXPECT_EQ(NumberFormat::Format(3.0f, "F"), "3.00");
    // The float holds 123456792; seven significant digits leave 1234568, and the remaining places
    // are filled with zeros.
    EXPECT_EQ(NumberFormat::Format(123456789.0f, "N0"), "123,456,800");
    EXPECT_EQ(NumberFormat::Format(441.0f, "0.00000"), "441.00000");
    // The positive counterpart of INT64_MIN does not fit in an int64_t, so simply negating the
    // value before printing would overflow.
    EXPECT_EQ(NumberFormat::Format(INT64_MIN, "N0"), "-9,223,372,036,854,775,808");
    // The minus sign does not count towards the two digits the pattern asks for.
    EXPECT_EQ(NumberFormat::Format(int32_t{-5}, "00"), "-05");
    EXPECT_EQ(NumberFormat::Format(std::nan(""), "0.00"), "NaN");
    EXPECT_EQ(NumberFormat::Format(int32_t{1234567}, "N0", "."), "1.234.567");
    EXPECT_EQ(NumberFormat::Format(int32_t{999}, "N0", "."), "999");
    EXPECT_EQ(NumberFormat::Format(1234.5, "N1", "\u00a0"), "1\u00a0234.5") << "a separator of two bytes";
    EXPECT_EQ(NumberFormat::Shortest(0.5), "0.5");
    EXPECT_EQ(NumberFormat::Shortest(1.0), "1");
    // The shortest text is sought at float precision; widened to double, the same value would show
    // further digits.
    EXPECT_EQ(NumberFormat::Shortest(4.99f), "4.99");
}

// The two forms treat fractions and signs differently. TimeSpanG rounds 3599.9999 s up to a full
// hour, while MinutesSeconds cuts it to 59:59. MinutesSeconds has no hours field, so 90061.25 s,
// which is one day, one hour, one minute and 1.25 s, reads as 1501 minutes and 1 second. A
// negative span keeps its sign in the first form and becomes 00:00 in the second.
TEST(NumberFormat, TimeSpans) {
    const struct {
        double seconds;
        const char* g;
        const char* mmss;
    } cases[] = {{62.5, "0:01:02.5", "01:02"},
                 {0, "0:00:00", "00:00"},
                 {247, "0:04:07", "04:07"},
                 {3599.9999, "1:00:00", "59:59"},
                 {90061.25, "1:1:01:01.25", "1501:01"},
                 {-5, "-0:00:05", "00:00"},
                 {0.001, "0:00:00.001", "00:00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFormat::TimeSpanG(c.seconds), c.g) << c.seconds;
        EXPECT_EQ(NumberFormat::MinutesSeconds(c.seconds), c.mmss) << c.seconds;
    }
}

TEST(NumberParse, StrictFormsRefuseAnythingExtra) {
    EXPECT_EQ(NumberParse::Int32(" 42 "), 42);
    EXPECT_EQ(NumberParse::Int32("+7"), 7);
    EXPECT_EQ(NumberParse::Int32("-2147483648"), INT32_MIN);
    EXPECT_EQ(NumberParse::Int64("638400000000000123"), 638400000000000123);
    // 2147483648 is one above the largest int32_t, so it must be refused rather than wrapped.
    for (const char* bad : {"", " ", "12a", "2147483648", "1,000", "+-5", "4.0", "- 4", "0x10"}) {
        EXPECT_FALSE(NumberParse::Int32(bad)) << bad;
    }
    EXPECT_EQ(NumberParse::Double("4.99"), 4.99);
    EXPECT_EQ(NumberParse::Double(" -1.5e3 "), -1500.0);
    EXPECT_EQ(NumberParse::Double(".5"), 0.5);
    EXPECT_EQ(NumberParse::Double("5."), 5.0);
    // The words for special values are refused along with malformed text, and so is 1e400, which
    // is well formed but exceeds the range of a double.
    for (const char* bad : {"", "1,000", "1.5x", "NaN", "Infinity", "1e", "e5", "1e400", "(1)", "--1", "."}) {
        EXPECT_FALSE(NumberParse::Double(bad)) << bad;
    }
}

// Range is judged on the whole value, not on the exponent or the digit count alone. A 1 with 400
// zeros and e-800 is 1e-400 and reads as zero, while the same digits with e-50 make 1e350 and are
// refused. Exponents of twenty digits do not fit a 64-bit integer, yet must still fall on the
// correct side.
TEST(NumberParse, ValuesTooSmallForADoubleReadAsZeroAndTooLargeOnesAreRefused) {
    const std::string tinyByDigits = "0." + std::string(400, '0') + "1";
    const std::string hugeByDigits = "1" + std::string(400, '0') + "e-50";
    const struct {
        std::string text;
        std::optional<double> value;  // none when refused
    } cases[] = {
        {"1e-400", 0.0},
        {"-1e-400", -0.0},
        {"2e-324", 0.0},  // below half the smallest subnormal
        {"4e-324", 4.9406564584124654e-324},
        {"0.000001e-399", 0.0},
        {tinyByDigits, 0.0},
        {"1" + std::string(400, '0') + "e-800", 0.0},
        {"1e-99999999999999999999", 0.0},
        {"1e400", std::nullopt},
        {"-1e400", std::nullopt},
        {hugeByDigits, std::nullopt},
        {"0.0001e99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        for (const std::optional<double> parsed :
             {NumberParse::Double(c.text), NumberParse::DoubleAnyStyle(c.text)}) {
            // A fatal check, since the lines below dereference the optional.
            ASSERT_EQ(parsed.has_value(), c.value.has_value());
            if (!c.value) continue;
            EXPECT_EQ(*parsed, *c.value);
            // Zero and negative zero compare equal, so the sign needs a check of its own.
            EXPECT_EQ(std::signbit(*parsed), std::signbit(*c.value));
        }
    }
    EXPECT_EQ(NumberParse::DoubleAnyStyle("(1e-400)"), 0.0);
    EXPECT_TRUE(std::signbit(*NumberParse::DoubleAnyStyle("(1e-400)")));
}

// A sign may stand before or after the number, and parentheses negate it, but the two cannot be
// combined: "(-1)" is refused.
TEST(NumberParse, AnyStyleTakesSeparatorsCurrencyAndParentheses) {
    // The bytes C2 A4 are the currency sign U+00A4 in UTF-8. Its literals are split because a hex
    // escape would swallow a following digit such as the 3 of 3.5.
    const struct {
        const char* text;
        double value;
    } good[] = {{"1,234.5", 1234.5},
                {"(2.5)", -2.5},
                {"\xC2\xA4"
                 "3.5",
                 3.5},
                {" 3.5\xC2\xA4 ", 3.5},
                {"4-", -4},
                {"-\xC2\xA4"
                 "1",
                 -1},
                {" +0.05 ", 0.05},
                {"1.5E-2", 0.015},
                {"( \xC2\xA4"
                 "7 )",
                 -7}};
    for (const auto& c : good) EXPECT_EQ(NumberParse::DoubleAnyStyle(c.text), c.value) << c.text;
    for (const char* bad : {"", "(-1)", "1.2.3", "abc", ",5", "(3", "$3", "1-2", "--1", "4--"}) {
        EXPECT_FALSE(NumberParse::DoubleAnyStyle(bad)) << bad;
    }
}
