/*
 * Checks a constexpr table that maps enum values to names and back. One table starts below zero
 * and the other is backed by an unsigned type, so both the offset and the range test are covered.
 */
#include <gtest/gtest.h>

#include "engine/core/EnumNames.h"

using engine::EnumNames;

namespace {

enum class Format { None = -1, Interstitial = 0, Rewarded = 1, Banner = 2 };
// The second argument is the value of the first name: counting from -1, Banner at 2 takes the
// fourth entry.
constexpr EnumNames<Format, 4> kFormatNames({"None", "Interstitial", "Rewarded", "Banner"}, Format::None);

enum class Step : unsigned char { Start, Finish };
constexpr EnumNames<Step, 2> kStepNames({"start", "finish"});

}  // namespace

TEST(EnumNamesTest, NamesEveryMemberFromTheFirstValue) {
    EXPECT_EQ(kFormatNames.NameOf(Format::None), "None");
    EXPECT_EQ(kFormatNames.NameOf(Format::Banner), "Banner");
    EXPECT_EQ(kStepNames.NameOf(Step::Finish), "finish");
    static_assert(kFormatNames.NameOf(Format::Rewarded) == "Rewarded");
}

TEST(EnumNamesTest, ValueOutsideTheTableHasNoName) {
    EXPECT_EQ(kFormatNames.NameOf(static_cast<Format>(-2)), "");
    EXPECT_EQ(kFormatNames.NameOf(static_cast<Format>(3)), "");
    // 200 fits the unsigned char but lies beyond the two names, so the answer is empty.
    EXPECT_EQ(kStepNames.NameOf(static_cast<Step>(200)), "");
}

TEST(EnumNamesTest, ParsesExactNamesOnly) {
    EXPECT_EQ(kFormatNames.Parse("None"), Format::None);
    EXPECT_EQ(kFormatNames.Parse("Banner"), Format::Banner);
    EXPECT_EQ(kStepNames.Parse("start"), Step::Start);
    for (const char* text : {"", "banner", "Banner ", "Unknown"})
        EXPECT_EQ(kFormatNames.Parse(text), std::nullopt) << text;
}
