#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "services/PerformanceTracker/IParametersConvert.h"
#include "services/PerformanceTracker/ParameterText.h"
#include "services/PerformanceTracker/TrackingRecord.h"

using Kestrun::Tracking::EventParameter;
using Kestrun::Tracking::ParameterText;
using Kestrun::Tracking::TrackingRecord;

namespace {

// A record in the catalogue's form: fixed name, fields in send order, enumerations with NONE = 0.
struct Feature_SAMPLE : Kestrun::Tracking::IParametersConvert {
    enum class ACTION_NAME : int32_t { NONE = 0, _claim = 1, _start = 2 };

    std::string step;
    ACTION_NAME action_name = ACTION_NAME::NONE;
    std::string level;

    static std::string_view ACTION_NAME_To_String(ACTION_NAME member) {
        return engine::EnumNames<ACTION_NAME, 3>({"", "_claim", "_start"}).NameOf(member);
    }
    std::vector<EventParameter> ToParameters(std::string& _eventName) const override {
        _eventName = "sample";
        return TrackingRecord::ToParameters({
            {"step", step},
            {"action_name", ACTION_NAME_To_String(action_name)},
            {"level", level},
        });
    }
};

TEST(TrackingRecordTest, FieldsHoldingTextBecomeParametersInFieldOrder) {
    Feature_SAMPLE record;
    record.level = "7";
    record.action_name = Feature_SAMPLE::ACTION_NAME::_claim;
    std::string name;
    EXPECT_EQ(record.ToParameters(name),
              (std::vector<EventParameter>{{"action_name", "_claim"}, {"level", "7"}}));
    EXPECT_EQ(name, "sample");
}

TEST(TrackingRecordTest, AnEmptyRecordStillNamesItsEventButHasNoParameters) {
    std::string name;
    EXPECT_TRUE(Feature_SAMPLE{}.ToParameters(name).empty());
    EXPECT_EQ(name, "sample");
}

TEST(TrackingRecordTest, MembersAreSentByNameAndNoneOrValuesOutsideTheListAreLeftOut) {
    using A = Feature_SAMPLE::ACTION_NAME;
    const std::array<std::pair<A, std::string_view>, 6> cases = {{
        {A::NONE, ""},
        {A::_claim, "_claim"},
        {A::_start, "_start"},
        {static_cast<A>(3), ""},
        {static_cast<A>(-1), ""},
        {static_cast<A>(std::numeric_limits<int32_t>::min()), ""},
    }};
    for (const auto& [member, text] : cases) {
        EXPECT_EQ(Feature_SAMPLE::ACTION_NAME_To_String(member), text) << static_cast<int32_t>(member);
    }
}

TEST(ParameterTextTest, NumbersTakeTheAnalyticsFormatsWithAPointAlways) {
    struct Case {
        float value;
        std::string_view format;
        std::string text;
    };
    const std::vector<Case> cases = {
        {12.345f, ParameterText::kTwoDecimals, "12.35"},
        {0.0f, ParameterText::kTwoDecimals, "0.00"},
        {-0.001f, ParameterText::kTwoDecimals, "0.00"},
        {4.99f, ParameterText::kTwoDecimals, "4.99"},
        {5.25f, ParameterText::kTwoDigitsTwoDecimals, "05.25"},
        {125.5f, ParameterText::kTwoDigitsTwoDecimals, "125.50"},
        {-3.14159f, ParameterText::kFixed, "-3.14"},
        {1234.5f, ParameterText::kFixed, "1234.50"},
        {440.0f, ParameterText::kFiveDecimals, "440.00000"},
        {401.125f, ParameterText::kFiveDecimals, "401.12500"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParameterText::Decimal(c.value, c.format), c.text) << c.format;
    EXPECT_EQ(ParameterText::Integer(0), "0");
    EXPECT_EQ(ParameterText::Integer(-42), "-42");
    EXPECT_EQ(ParameterText::Integer(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
}

TEST(ParameterTextTest, FlagsHaveTheirThreeForms) {
    EXPECT_EQ(ParameterText::Digit(true), "1");
    EXPECT_EQ(ParameterText::Digit(false), "0");
    EXPECT_EQ(ParameterText::Lower(true), "true");
    EXPECT_EQ(ParameterText::Lower(false), "false");
    EXPECT_EQ(ParameterText::Title(true), "True");
    EXPECT_EQ(ParameterText::Title(false), "False");
}

}  // namespace
