/*
 * Hides an int as a 64-bit word, twice the value plus a random key, and reverses that on reading.
 * Reads and writes first make sure a key exists. The JSON converter goes through the plain value,
 * so neither key nor word is written out, and each successful read draws a new key.
 */
#include "state/SafeValue/SafeInt.h"

#include <cmath>
#include <limits>

#include "platform/text/NumberParse.h"
#include "state/SafeValue/MaskKey.h"

namespace state {

SafeInt::SafeInt(int32_t value) : isInitialized(true), value_Key(DrawMaskKey()) {
    // The int64_t operand widens the product before it is formed: 2 x 2147483647 is 4294967294,
    // too large for 32 bits.
    value_Encode = value_Key + int64_t{value_ProtectLevel} * value;
}

// Calling SetIsInitialized(false) makes the next access come through here again, which draws a new
// key and resets the value to 0.
void SafeInt::LazyInitialize() const {
    if (isInitialized) return;
    value_Key = DrawMaskKey();
    value_Encode = value_Key;
    isInitialized = true;
}

int32_t SafeInt::Value() const {
    LazyInitialize();
    // The difference is always even, so the division is exact: value 3 under key -5 is stored as
    // 1, and (1 + 5) / 2 is 3.
    return static_cast<int32_t>((value_Encode - value_Key) / value_ProtectLevel);
}

void SafeInt::SetValue(int32_t value) {
    LazyInitialize();
    value_Encode = value_Key + int64_t{value_ProtectLevel} * value;
}

// Changes this object as well as returning a copy; both share the new key.
SafeInt SafeInt::ReEncode() {
    *this = SafeInt(Value());
    return *this;
}

std::string SafeInt::ToString() const {
    return std::to_string(Value());
}

int64_t SafeInt::Encoded() const {
    LazyInitialize();
    return value_Encode;
}

int32_t SafeInt::Key() const {
    LazyInitialize();
    return value_Key;
}

platform::Json SafeIntConverter::WriteJson(const SafeInt& value) {
    return platform::Json(value.Value());
}

bool SafeIntConverter::ReadJson(const platform::Json& json, SafeInt& target, std::string& error) {
    constexpr double kMin = std::numeric_limits<int32_t>::min();
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    if (json.is_null()) {
        target = SafeInt(0);
        return true;
    }
    if (json.is_number_float()) {
        // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
        const double rounded = std::nearbyint(json.get<double>());  // halves to even
        // Checked before the cast, which is undefined for a value outside the int range. Written
        // as a negation so that NaN, which fails every comparison, is refused too.
        if (!(rounded >= kMin && rounded <= kMax)) return platform::JsonScalarConverter::Fail(error, "an int", json);
        target = SafeInt(static_cast<int32_t>(rounded));
        return true;
    }
    if (json.is_string()) {
        const auto parsed = platform::NumberParse::Int32(json.get_ref<const std::string&>());
        if (!parsed) {
            error = "expected a decimal integer, found \"" + json.get<std::string>() + "\"";
            return false;
        }
        target = SafeInt(*parsed);
        return true;
    }
    int32_t value = 0;
    if (!platform::JsonText::ReadValue(json, value)) return platform::JsonScalarConverter::Fail(error, "an int", json);
    target = SafeInt(value);
    return true;
}

}  // namespace state
