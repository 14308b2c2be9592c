#pragma once

#include <cstdint>
#include <string>

#include "platform/json/JsonConverter.h"

namespace state {

// A bool held masked in memory: 2 x key for true, -2 x key for false, under a random non-zero key. A
// value never set reads as false.
class SafeBool {
public:
    static constexpr int32_t value_ProtectLevel = 2;

    SafeBool() = default;
    SafeBool(bool value);  // NOLINT: a plain value converts with a new key
    operator bool() const { return Value(); }  // NOLINT

    bool IsInitialized() const { return isInitialized; }
    void SetIsInitialized(bool value) { isInitialized = value; }
    bool Value() const;
    // Masks the value under the current key.
    void SetValue(bool value);
    // The same value under a new key; answers the result.
    SafeBool ReEncode();
    // "True" or "False".
    std::string ToString() const;

    int32_t Encoded() const;
    int32_t Key() const;

private:
    void LazyInitialize() const;

    mutable bool isInitialized = false;  // a key has been drawn
    mutable int32_t value_Encode = 0;    // +-2 x key
    mutable int32_t value_Key = 0;       // the mask, never 0
};

// Written as the JSON boolean; reads a boolean, null as false.
struct SafeBoolConverter {
    static platform::Json WriteJson(const SafeBool& value);
    static bool ReadJson(const platform::Json& json, SafeBool& target, std::string& error);
};

}  // namespace state

template <>
struct platform::JsonConverter<state::SafeBool> : state::SafeBoolConverter {};
