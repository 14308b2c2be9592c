/*
 * Checks how RemoteValue reads the text of a remote config source as an int, float, bool, JSON
 * value or plain text. Text that doesn't parse as the requested type gives nullopt, and so does a
 * missing source.
 */
#include <gtest/gtest.h>

#include "services/Core/Tracking/RemoteValue.h"
#include "services/support/RemoteConfigStub.h"
#include "services/support/ServicesFixture.h"

using Morvik::RemoteValue;

namespace {

class RemoteValueTest : public ServicesFixture {
protected:
    RemoteConfigStub source;  // registered by the tests that want one
};

}  // namespace

TEST_F(RemoteValueTest, EachFormReadsItsTypeOrAnswersNone) {
    Morvik::IRemoteConfig::Register(&source);
    source.values = {{"int", " 42 "},   {"big", "2147483648"}, {"float", "0.25"}, {"huge", "1e39"},
                     {"yes", "TRUE"},   {"one", "1"},          {"no", "false"},   {"maybe", "yes"},
                     {"json", "[1,2]"}, {"cut", "{\"a\":"},    {"empty", ""}};
    // Spaces around the digits are accepted.
    EXPECT_EQ(RemoteValue::Int("int"), 42);
    // One more than the largest 32-bit int, so it is refused instead of wrapping. In the same way
    // 1e39 below is beyond the range of a float.
    EXPECT_EQ(RemoteValue::Int("big"), std::nullopt);
    EXPECT_EQ(RemoteValue::Int("float"), std::nullopt);
    EXPECT_EQ(RemoteValue::Int("empty"), std::nullopt);
    EXPECT_EQ(RemoteValue::Float("float"), 0.25f);
    EXPECT_EQ(RemoteValue::Float("huge"), std::nullopt);
    EXPECT_EQ(RemoteValue::Bool("yes"), true);
    EXPECT_EQ(RemoteValue::Bool("one"), true);
    EXPECT_EQ(RemoteValue::Bool("no"), false);
    EXPECT_EQ(RemoteValue::Bool("maybe"), std::nullopt);
    EXPECT_EQ(RemoteValue::JsonValue("json"), platform::Json::parse("[1,2]"));
    EXPECT_EQ(RemoteValue::JsonValue("cut"), std::nullopt);
    EXPECT_EQ(RemoteValue::Text("empty"), "");
    // With a source registered, an unknown key reads as empty text, not as nullopt.
    EXPECT_EQ(RemoteValue::Text("absent"), "");
}

TEST_F(RemoteValueTest, WithoutASourceEveryFormAnswersNone) {
    // Filled but not registered, so the value must stay out of reach.
    source.values = {{"key", "1"}};
    EXPECT_EQ(RemoteValue::Text("key"), std::nullopt);
    EXPECT_EQ(RemoteValue::Int("key"), std::nullopt);
    EXPECT_EQ(RemoteValue::Bool("key"), std::nullopt);
}
