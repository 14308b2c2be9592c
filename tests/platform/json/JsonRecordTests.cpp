#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

using namespace platform;

namespace {

enum class Colour : int32_t { Red = 0, Blue = 7 };

struct Part {
    int32_t count = 3;
    static const JsonRecord<Part>& JsonMembers() {
        static const auto members = JsonRecord<Part>().Field("count", &Part::count);
        return members;
    }
};

// A record with one member of every kind the saves use; "Level" sits behind a setter that counts.
class Sample {
public:
    int32_t Level() const { return level; }
    void SetLevel(int32_t value) {
        level = value;
        ++levelSets;
    }

    int64_t stamp = 20240131235959;
    float price = 4.99f;
    bool removeAds = false;
    uint8_t keys = 0;
    std::string name = "default";
    Colour colour = Colour::Red;
    std::vector<int32_t> amounts{300, 225};
    std::optional<std::vector<Part>> prizes;
    std::shared_ptr<Part> part;
    std::map<std::string, int32_t> upgrades{{"b", 2}, {"a", 1}};
    int levelSets = 0;

    static const JsonRecord<Sample>& JsonMembers() {
        static const auto members = JsonRecord<Sample>()
                                        .Property("Level", &Sample::Level, &Sample::SetLevel)
                                        .Field("stamp", &Sample::stamp)
                                        .Field("price", &Sample::price)
                                        .Field("removeAds", &Sample::removeAds)
                                        .Field("keys", &Sample::keys)
                                        .Field("name", &Sample::name)
                                        .Field("colour", &Sample::colour)
                                        .Field("amounts", &Sample::amounts)
                                        .Field("prizes", &Sample::prizes)
                                        .Field("part", &Sample::part)
                                        .Field("upgrades", &Sample::upgrades);
        return members;
    }

private:
    int32_t level = 1;
};

constexpr const char* kDefaultText = R"({
  "Level": 1,
  "stamp": 20240131235959,
  "price": 4.99,
  "removeAds": false,
  "keys": 0,
  "name": "default",
  "colour": 0,
  "amounts": [
    300,
    225
  ],
  "prizes": null,
  "part": null,
  "upgrades": {
    "a": 1,
    "b": 2
  }
})";

TEST(JsonRecordTest, WritesTheDeclaredMembersInOrderWithNoneAsNull) {
    EXPECT_EQ(JsonRecords::Write(Sample()), kDefaultText);
}

TEST(JsonRecordTest, ReadsThroughTheSettersKeepingDefaultsAndIgnoringUnknownMembers) {
    const auto read = JsonRecords::Read<Sample>(
        R"({"Level": 12, "unknown": {"x": 1}, "colour": 7, "prizes": [{"count": 5}, {}], "part": {},
            "upgrades": {"z": 9}})");
    ASSERT_TRUE(read.value) << read.error;
    const Sample& sample = *read.value;
    EXPECT_EQ(sample.Level(), 12);
    EXPECT_EQ(sample.levelSets, 1);
    EXPECT_EQ(sample.colour, Colour::Blue);
    ASSERT_TRUE(sample.prizes);
    ASSERT_EQ(sample.prizes->size(), 2u);
    EXPECT_EQ((*sample.prizes)[0].count, 5);
    EXPECT_EQ((*sample.prizes)[1].count, 3);
    ASSERT_TRUE(sample.part);
    EXPECT_EQ(sample.part->count, 3);
    EXPECT_EQ(sample.upgrades, (std::map<std::string, int32_t>{{"z", 9}}));
    EXPECT_EQ(sample.name, "default");
    EXPECT_EQ(sample.amounts, (std::vector<int32_t>{300, 225}));
    EXPECT_FLOAT_EQ(sample.price, 4.99f);
}

TEST(JsonRecordTest, AWrittenRecordReadsBackAndWritesTheSameText) {
    Sample sample;
    sample.SetLevel(40);
    sample.price = 0.2f;
    sample.keys = 255;
    sample.name = "Zoë \"Z\"";
    sample.prizes = std::vector<Part>{{1}, {2}};
    sample.part = std::make_shared<Part>(Part{8});
    const std::string text = JsonRecords::Write(sample);
    const auto read = JsonRecords::Read<Sample>(text);
    ASSERT_TRUE(read.value) << read.error;
    EXPECT_EQ(JsonRecords::Write(*read.value), text);
}

TEST(JsonRecordTest, NullTextIsNoRecordAndNotUnreadable) {
    const auto read = JsonRecords::Read<Sample>("null");
    EXPECT_FALSE(read.value);
    EXPECT_FALSE(read.unreadable());
}

TEST(JsonRecordTest, AMemberThatDoesNotFitMakesTheTextUnreadableAndNamesIt) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not json", ""},
        {"[1, 2]", ""},
        {R"({"Level": "12"})", "\"Level\""},
        {R"({"Level": 2147483648})", "\"Level\""},
        {R"({"Level": 1.5})", "\"Level\""},
        {R"({"Level": null})", "\"Level\""},
        {R"({"removeAds": 1})", "\"removeAds\""},
        {R"({"keys": 256})", "\"keys\""},
        {R"({"keys": -1})", "\"keys\""},
        {R"({"name": 5})", "\"name\""},
        {R"({"amounts": null})", "\"amounts\""},
        {R"({"amounts": [1, "2"]})", "\"amounts\": [1]"},
        {R"({"prizes": [{"count": true}]})", "\"prizes\": [0]: \"count\""},
        {R"({"part": 3})", "\"part\""},
        {R"({"upgrades": {"a": "x"}})", "\"upgrades\": \"a\""},
    };
    for (const auto& [text, path] : cases) {
        const auto read = JsonRecords::Read<Sample>(text);
        EXPECT_FALSE(read.value) << text;
        EXPECT_TRUE(read.unreadable()) << text;
        EXPECT_EQ(read.error.rfind(path, 0), 0u) << text << " -> " << read.error;
    }
}

TEST(JsonRecordTest, WholeFloatsReadAsIntegersAndATextReadsFromNull) {
    const auto read = JsonRecords::Read<Sample>(R"({"Level": 3.0, "name": null, "stamp": 9007199254740993})");
    ASSERT_TRUE(read.value) << read.error;
    EXPECT_EQ(read.value->Level(), 3);
    EXPECT_EQ(read.value->name, "");
    EXPECT_EQ(read.value->stamp, 9007199254740993);
}

}  // namespace
