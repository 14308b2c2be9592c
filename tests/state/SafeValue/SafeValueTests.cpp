/*
 * Checks the masked integer, boolean and float types, which hold a value in encoded form together
 * with a drawn key. The tests cover the round trip through encoding, when the key changes, and the
 * JSON converters, which write the plain value and never the masked word. ReadToken and Written
 * wrap those converters for single tokens.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "platform/json/JsonText.h"
#include "state/SafeValue/SafeBool.h"
#include "state/SafeValue/SafeFloat.h"
#include "state/SafeValue/SafeInt.h"

using platform::Json;
using state::SafeBool;
using state::SafeFloat;
using state::SafeInt;

namespace {

// Gives an empty optional when the converter refuses the token, and drops the error text. The
// token itself must be valid JSON, because the parse result is dereferenced unchecked.
template <class T>
std::optional<T> ReadToken(const std::string& token) {
    T value;
    std::string error;
    if (!platform::JsonConverter<T>::ReadJson(*platform::JsonText::Parse(token).value, value, error)) {
        return std::nullopt;
    }
    return value;
}

template <class T>
std::string Written(const T& value) {
    return platform::JsonText::Write(platform::JsonConverter<T>::WriteJson(value));
}

class SafeValueTest : public ::testing::Test {
protected:
    // A fixed seed makes the drawn keys repeat from run to run, so the checks that two keys differ
    // cannot fail by chance.
    void SetUp() override { engine::Random::InitState(7); }
};

// A default-constructed value must read as zero without having been encoded first. Note the two
// spellings: JSON writes "false", ToString gives "False".
TEST_F(SafeValueTest, NeverSetValuesReadAsZeroAndWriteZero) {
    EXPECT_EQ(SafeInt().Value(), 0);
    EXPECT_FALSE(SafeBool().Value());
    EXPECT_EQ(SafeFloat().Value(), 0.0f);
    EXPECT_EQ(Written(SafeInt()), "0");
    EXPECT_EQ(Written(SafeBool()), "false");
    EXPECT_EQ(SafeInt().ToString(), "0");
    EXPECT_EQ(SafeBool().ToString(), "False");
}

TEST_F(SafeValueTest, EveryIntReadsBackExactlyFromItsMaskedWord) {
    // Besides the int32_t limits, the list takes the values on both sides of 2^30 (1073741824),
    // where a masking error could hide from small numbers.
    for (int32_t value : {0, -5, 1234, (1 << 30) - 1, 1 << 30, (1 << 30) + 1, -(1 << 30) - 1, INT_MAX, INT_MIN}) {
        // Each construction draws a key, so one value is tried under 50 of them.
        for (int draw = 0; draw < 50; ++draw) {
            SafeInt masked(value);
            ASSERT_EQ(masked.Value(), value);
            ASSERT_NE(masked.Encoded(), value) << "the word is masked";
            ASSERT_EQ(masked.ReEncode().Value(), value);
            ASSERT_EQ(static_cast<int32_t>(masked), value);
        }
    }
}

// Three ways to change a value differ in their key: ReEncode keeps the value and draws a key,
// SetValue keeps the key, and assigning a plain int takes the key of a newly built object.
TEST_F(SafeValueTest, ReEncodeDrawsANewKeyAndSetValueKeepsTheKey) {
    SafeInt masked(1234);
    const int32_t key = masked.Key();
    const int64_t word = masked.Encoded();
    masked.ReEncode();
    EXPECT_EQ(masked.Value(), 1234);
    EXPECT_NE(masked.Key(), key);
    EXPECT_NE(masked.Encoded(), word);

    const int32_t keptKey = masked.Key();
    masked.SetValue(-77);
    EXPECT_EQ(masked.Key(), keptKey);
    EXPECT_EQ(masked.Value(), -77);

    masked = 5;  // a plain value converts with a new key
    EXPECT_NE(masked.Key(), keptKey);
    EXPECT_EQ(masked.Value(), 5);
}

TEST_F(SafeValueTest, BoolsReadTheirValueForEveryKeyDrawn) {
    // The many draws are there to catch a key under which true and false could not be told apart.
    // A key of 0 is ruled out as well.
    for (int draw = 0; draw < 20000; ++draw) {
        SafeBool yes(true);
        SafeBool no(false);
        ASSERT_NE(yes.Key(), 0);
        ASSERT_TRUE(yes.Value());
        ASSERT_FALSE(no.Value());
    }
    SafeBool flag;
    flag.SetValue(true);
    EXPECT_TRUE(flag.ReEncode().Value());
    EXPECT_EQ(flag.ToString(), "True");
}

// 4.5 and 0.75 have exact binary forms, so plain equality and exact texts can be expected.
TEST_F(SafeValueTest, FloatsReadBackAndReEncode) {
    SafeFloat masked(4.5f);
    EXPECT_EQ(masked.Value(), 4.5f);
    EXPECT_EQ(masked.ReEncode().Value(), 4.5f);
    EXPECT_EQ(masked.ToString(), "4.5");
    EXPECT_EQ(Written(SafeFloat(0.75f)), "0.75");
}

TEST_F(SafeValueTest, ConvertersWriteThePlainValue) {
    EXPECT_EQ(Written(SafeInt(250)), "250");
    EXPECT_EQ(Written(SafeInt(INT_MIN)), "-2147483648");
    EXPECT_EQ(Written(SafeBool(true)), "true");
}

// Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. A quoted integer
// may have spaces around it, but a number out of range, an empty text, a boolean or an array is
// refused.
TEST_F(SafeValueTest, IntConverterReadsNullIntegersFractionsAndTexts) {
    const std::vector<std::pair<std::string, std::optional<int32_t>>> cases = {
        {"null", 0},          {"250", 250},         {"-5", -5},           {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN}, {"2.5", 2},        {"3.5", 4},           {"-2.5", -2},
        {"2.6", 3},           {"\"42\"", 42},       {"\" -7 \"", -7},     {"2147483648", std::nullopt},
        {"1e10", std::nullopt}, {"\"4x\"", std::nullopt}, {"\"\"", std::nullopt}, {"true", std::nullopt},
        {"[1]", std::nullopt},
    };
    for (const auto& [token, expected] : cases) {
        const auto read = ReadToken<SafeInt>(token);
        // Stops the test on a mismatch, so the dereference below always has a value.
        ASSERT_EQ(read.has_value(), expected.has_value()) << token;
        if (expected) {
            EXPECT_EQ(read->Value(), *expected) << token;
            // Holds for null too: it reads as a set zero, not as a value that was never set.
            EXPECT_TRUE(read->IsInitialized()) << token;
        }
    }
}

TEST_F(SafeValueTest, BoolAndFloatConvertersReadTheirTokens) {
    EXPECT_EQ(ReadToken<SafeBool>("null")->Value(), false);
    EXPECT_EQ(ReadToken<SafeBool>("true")->Value(), true);
    // This tests the optional, not the boolean inside it: the token must be refused. Unlike the
    // integer converter, the boolean and float ones take no quoted text.
    EXPECT_FALSE(ReadToken<SafeBool>("1"));
    EXPECT_FALSE(ReadToken<SafeBool>("\"true\""));
    EXPECT_EQ(ReadToken<SafeFloat>("null")->Value(), 0.0f);
    EXPECT_EQ(ReadToken<SafeFloat>("1.25")->Value(), 1.25f);
    EXPECT_EQ(ReadToken<SafeFloat>("3")->Value(), 3.0f);
    EXPECT_FALSE(ReadToken<SafeFloat>("\"1\""));
}

TEST_F(SafeValueTest, EveryReadDrawsAFreshKey) {
    const auto first = ReadToken<SafeInt>("7");
    const auto second = ReadToken<SafeInt>("7");
    EXPECT_NE(first->Key(), second->Key());
}

}  // namespace
