#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RequestSheet.h"
#include "engine/log/Debug.h"
#include "support/EngineFixture.h"

namespace {

using platform::Json;
using sheetimport::CellKind;
using sheetimport::CellType;
using sheetimport::RequestSheet;

class RequestSheetParserTest : public EngineFixture {};

TEST_F(RequestSheetParserTest, IntegersWarnWhenTheyDoNotParse) {
    struct Case {
        std::string text;
        int32_t value;
        bool warns;
    };
    const std::vector<Case> cases = {
        {"42", 42, false}, {"-7", -7, false}, {" 5 ", 5, false},        {"4.5", 0, true},
        {"abc", 0, true},  {"", 0, true},     {"99999999999", 0, true},
    };
    for (const Case& c : cases) {
        engine::ScopedLogCapture log;
        EXPECT_EQ(RequestSheet::ParseInt(c.text), c.value) << c.text;
        EXPECT_EQ(log->Contains(engine::LogType::Warning, "Error at parsing '" + c.text + "' to Integer"),
                  c.warns)
            << c.text;
    }
}

TEST_F(RequestSheetParserTest, FloatsTakeCommasAsDecimalPointsAndBoolsTheirOptionsInAnyCase) {
    const std::vector<std::pair<std::string, float>> floats = {
        {"1,5", 1.5f}, {"2.25", 2.25f}, {"-0,125", -0.125f}, {"x", 0.0f}, {"", 0.0f}, {"1e60", 0.0f},
    };
    engine::ScopedLogCapture log;
    for (const auto& [text, value] : floats) EXPECT_EQ(RequestSheet::ParseFloat(text), value) << text;

    const std::vector<std::pair<std::string, bool>> bools = {
        {"Yes", true},    {"TRUE", true}, {"true", true}, {"NO", false},
        {"false", false}, {"1", false},   {"", false},
    };
    for (const auto& [text, value] : bools) EXPECT_EQ(RequestSheet::ParseBool(text), value) << text;
    EXPECT_TRUE(log->Entries().empty()) << "neither logs";
}

TEST_F(RequestSheetParserTest, ParseReadsEachTypeAndEnumerationsIgnoringCase) {
    const CellType unlock{CellKind::Enum, {"NONE", "CASH", "VIP"}};
    struct Case {
        std::string text;
        CellType type;
        std::optional<Json> value;
    };
    const std::vector<Case> cases = {
        {"Rookie car", {CellKind::String, {}}, Json("Rookie car")},
        {"12", {CellKind::Int, {}}, Json(12)},
        {"0,5", {CellKind::Float, {}}, Json(0.5)},
        {"yes", {CellKind::Bool, {}}, Json(true)},
        {"cash", unlock, Json("CASH")},
        {"Vip", unlock, Json("VIP")},
        {"gold", unlock, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(RequestSheet::Parse(c.text, c.type), c.value) << c.text;
}

TEST_F(RequestSheetParserTest, ListsTakeOneElementPerLineEmptyLinesIncluded) {
    engine::ScopedLogCapture log;
    EXPECT_EQ(RequestSheet::ParseList("1\r\n2\n\n3\r4", {CellKind::Int, {}}), Json::parse("[1, 2, 0, 3, 4]"));
    EXPECT_TRUE(log->Contains(engine::LogType::Warning, "Error at parsing '' to Integer"));
    EXPECT_EQ(RequestSheet::ParseList("a\nb", {CellKind::String, {}}), Json::parse(R"(["a", "b"])"));
}

TEST_F(RequestSheetParserTest, SplitReadsQuotedCellsAndDropsALastCellWithoutItsQuote) {
    struct Case {
        std::string line;
        std::vector<std::string> cells;
    };
    const std::vector<Case> cases = {
        {R"("a","b, c","")", {"a", "b, c", ""}},
        {R"("a","b",c)", {"a", "b"}},
        {R"("a",)", {"a"}},
        {R"("say ""hi""","x")", {"say \"hi\"", "x"}},
        {"\"two\nlines\",\"x\"", {"two\nlines", "x"}},
    };
    for (const Case& c : cases) EXPECT_EQ(RequestSheet::Split(c.line), c.cells) << c.line;
}

}  // namespace
