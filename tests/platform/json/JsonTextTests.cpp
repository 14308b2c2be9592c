/*
 * Checks the JSON text helpers in both directions: values written with JsonText::Write are
 * compared with exact text, and parsed text is read member by member into C++ variables.
 * SampleRecord carries the main path, its ToJson and FromJson being inverse steps around Write and
 * Parse. Parse returns a result whose value is dereferenced only once it is known to be good, and
 * Read answers with a bool and leaves its target as it was when the member is absent or does not
 * fit.
 */
#include <gtest/gtest.h>

#include "platform/json/JsonText.h"

using namespace platform;

namespace {

// A saved record in the shape the game writes: fixed member order, defaults for absent members.
struct SampleRecord {
    std::string name = "default";
    float price = 1.5f;
    int64_t timeUnlock = 0;
    int32_t level = 1;
    bool removeAds = false;
    std::vector<std::string> tags{"a"};

    Json ToJson() const {
        Json json = Json::object();
        json["name"] = name;
        // A plain assignment would widen the float to double, and 4.99f would then print as
        // 4.98999977... instead of 4.99.
        json["price"] = JsonText::Float(price);
        json["timeUnlock"] = timeUnlock;
        json["level"] = level;
        json["removeAds"] = removeAds;
        json["tags"] = tags;
        json["none"] = nullptr;
        return json;
    }
    static SampleRecord FromJson(const Json& json) {
        // The record starts with its defaults and the results of Read are ignored, so a member
        // that is absent or unusable just keeps its default.
        SampleRecord record;
        JsonText::Read(json, "name", record.name);
        JsonText::Read(json, "price", record.price);
        JsonText::Read(json, "timeUnlock", record.timeUnlock);
        JsonText::Read(json, "level", record.level);
        JsonText::Read(json, "removeAds", record.removeAds);
        JsonText::Read(json, "tags", record.tags);
        return record;
    }
};

}  // namespace

TEST(JsonText, RecordRoundTripsWithFixedOrderIndentAndExactNumbers) {
    SampleRecord record;
    record.name = "Car \"7\"";
    record.price = 4.99f;
    // This is above 2^53, where doubles near it are 128 apart, so a pass through double anywhere
    // would change the last digits.
    record.timeUnlock = 638400000000000123;
    record.level = -3;
    record.removeAds = true;
    record.tags = {"x", "y"};
    const std::string text = JsonText::Write(record.ToJson());
    EXPECT_EQ(text,
              "{\n"
              "  \"name\": \"Car \\\"7\\\"\",\n"
              "  \"price\": 4.99,\n"
              "  \"timeUnlock\": 638400000000000123,\n"
              "  \"level\": -3,\n"
              "  \"removeAds\": true,\n"
              "  \"tags\": [\n"
              "    \"x\",\n"
              "    \"y\"\n"
              "  ],\n"
              "  \"none\": null\n"
              "}");
    const JsonParseResult parsed = JsonText::Parse(text);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const SampleRecord back = SampleRecord::FromJson(*parsed.value);
    EXPECT_EQ(back.name, record.name);
    EXPECT_EQ(back.price, 4.99f);
    EXPECT_EQ(back.timeUnlock, 638400000000000123);
    EXPECT_EQ(back.level, -3);
    EXPECT_TRUE(back.removeAds);
    EXPECT_EQ(back.tags, record.tags);
    // Writing the restored record again also covers what the member checks do not see: the order,
    // the indent and the null member, which FromJson never reads.
    EXPECT_EQ(JsonText::Write(back.ToJson()), text);
}

TEST(JsonText, FloatsWriteInTheirShortestFloatText) {
    // Each text must also read back to the same float. A whole number keeps its fraction, so 3.0f
    // gives "3.0" and not "3".
    const struct {
        float value;
        const char* text;
    } cases[] = {{4.99f, "4.99"}, {6.4e17f, "6.4e+17"}, {0.1f, "0.1"},
                 {3.0f, "3.0"},   {-0.01f, "-0.01"},    {1e-8f, "1e-08"}};
    for (const auto& c : cases) {
        const std::string text = JsonText::Write(JsonText::Float(c.value));
        EXPECT_EQ(text, c.text);
        float back = 0;
        // Read looks a value up by member name, so the bare number is wrapped in a small object
        // first.
        ASSERT_TRUE(JsonText::Read(*JsonText::Parse("{\"v\":" + text + "}").value, "v", back));
        EXPECT_EQ(back, c.value) << text;
    }
    EXPECT_EQ(JsonText::Write(Json(0.1)), "0.1");  // doubles keep their own shortest text
    // JSON has no notation for NaN, so it is written as null.
    EXPECT_EQ(JsonText::Write(Json(std::nan(""))), "null");
}

TEST(JsonText, AbsentWrongAndUnknownMembersLeaveDefaults) {
    // Here "level" is the one usable member. 1e30 is far beyond the int64_t limit of about 9.2e18,
    // and "removeAds" is missing altogether.
    const auto parsed = JsonText::Parse(R"({"level": 7, "name": 5, "price": "cheap", "extra": {"x": 1},
                                            "timeUnlock": 1e30, "tags": ["a", 2]})");
    ASSERT_TRUE(parsed.ok());
    const SampleRecord record = SampleRecord::FromJson(*parsed.value);
    const SampleRecord defaults;
    EXPECT_EQ(record.level, 7);
    EXPECT_EQ(record.name, defaults.name);
    EXPECT_EQ(record.price, defaults.price);
    EXPECT_EQ(record.timeUnlock, defaults.timeUnlock);
    EXPECT_EQ(record.tags, defaults.tags);
    EXPECT_FALSE(record.removeAds);

    int32_t small = 9;
    // 3000000000 is above the int32_t maximum of 2147483647, so it is refused rather than wrapped,
    // and the 9 stays.
    EXPECT_FALSE(JsonText::Read(*JsonText::Parse(R"({"v": 3000000000})").value, "v", small));
    EXPECT_EQ(small, 9);
    // A number written with a fraction part is still accepted for an integer when it is whole.
    EXPECT_TRUE(JsonText::Read(*JsonText::Parse(R"({"v": 4.0})").value, "v", small));
    EXPECT_EQ(small, 4);
    // A root that is not an object has no members to look up, which is a plain false and not an
    // exception.
    EXPECT_FALSE(JsonText::Read(*JsonText::Parse("[1]").value, "v", small));
}

TEST(JsonText, MalformedTextIsAnErrorValue) {
    // These cover empty text, input cut short, a missing value, a trailing comma, a partial
    // literal, text after the document and a unicode escape with too few digits.
    for (const char* text : {"", "{", "{\"a\":}", "[1,]", "nul", "{\"a\":1} x", "\"\\u12\""}) {
        const JsonParseResult result = JsonText::Parse(text);
        EXPECT_FALSE(result.ok()) << text;
        EXPECT_FALSE(result.error.empty()) << text;
    }
}

TEST(JsonText, CompactStyleHasNoWhiteSpace) {
    Json map = Json::object();
    // "3" goes in before "1" and must come out first: members keep insertion order and are not
    // sorted.
    map["3"] = {{"amount", 2}, {"isGreenButton", true}};
    map["1"] = Json::object();
    EXPECT_EQ(JsonText::Write(map, JsonStyle::Compact), R"({"3":{"amount":2,"isGreenButton":true},"1":{}})");
}
