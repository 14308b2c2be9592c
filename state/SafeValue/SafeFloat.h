#pragma once

#include <string>

#include "platform/json/JsonConverter.h"

namespace state {

// A float held masked in memory: 2 x value + key in float arithmetic under a random whole key. A value
// never set reads as 0.
class SafeFloat {
public:
    static constexpr float value_ProtectLevel = 2.0f;

    SafeFloat() = default;
    SafeFloat(float value);  // NOLINT: a plain value converts with a new key
    operator float() const { return Value(); }  // NOLINT

    bool IsInitialized() const { return isInitialized; }
    void SetIsInitialized(bool value) { isInitialized = value; }
    float Value() const;
    void SetValue(float value);
    SafeFloat ReEncode();
    // Invariant-culture text of the plain value.
    std::string ToString() const;

private:
    void LazyInitialize() const;

    mutable bool isInitialized = false;  // a key has been drawn
    mutable float value_Encode = 0.0f;   // 2 x value + key
    mutable float value_Key = 0.0f;      // the mask
};

// Written as the plain number; reads a number, null as 0.
struct SafeFloatConverter {
    static platform::Json WriteJson(const SafeFloat& value);
    static bool ReadJson(const platform::Json& json, SafeFloat& target, std::string& error);
};

}  // namespace state

template <>
struct platform::JsonConverter<state::SafeFloat> : state::SafeFloatConverter {};
