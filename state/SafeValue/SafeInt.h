#pragma once

#include <cstdint>
#include <string>

#include "platform/json/JsonConverter.h"

namespace state {

// An int held masked in memory: the stored word is key + 2 x value under a random key. The word is
// 64 bits wide, so every int reads back exactly. A value never set reads as 0.
class SafeInt {
public:
    static constexpr int32_t value_ProtectLevel = 2;

    SafeInt() = default;
    SafeInt(int32_t value);  // NOLINT: a plain value converts with a new key
    operator int32_t() const { return Value(); }  // NOLINT

    bool IsInitialized() const { return isInitialized; }
    void SetIsInitialized(bool value) { isInitialized = value; }
    int32_t Value() const;
    // Masks the value under the current key.
    void SetValue(int32_t value);
    // The same value under a new key; answers the result.
    SafeInt ReEncode();
    std::string ToString() const;

    // The masked word and its key.
    int64_t Encoded() const;
    int32_t Key() const;

private:
    void LazyInitialize() const;

    mutable bool isInitialized = false;  // a key has been drawn
    mutable int64_t value_Encode = 0;    // key + 2 x value
    mutable int32_t value_Key = 0;       // the mask
};

// Written as the plain number. Reads null as 0, an integer as is, a fraction rounded half to even and a
// decimal text; anything else, or a number outside the int range, does not fit.
struct SafeIntConverter {
    static platform::Json WriteJson(const SafeInt& value);
    static bool ReadJson(const platform::Json& json, SafeInt& target, std::string& error);
};

}  // namespace state

template <>
struct platform::JsonConverter<state::SafeInt> : state::SafeIntConverter {};
