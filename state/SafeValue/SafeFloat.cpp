/*
 * Hides a float as twice its value plus a whole-number key, and undoes this on reading. The key
 * and the word belong together, so SetValue reuses the current key while ReEncode draws a new one
 * and rebuilds both.
 */
#include "state/SafeValue/SafeFloat.h"

#include "platform/text/NumberFormat.h"
#include "state/SafeValue/MaskKey.h"

namespace state {

SafeFloat::SafeFloat(float value) : isInitialized(true), value_Key(static_cast<float>(DrawMaskKey())) {
    // Value 1.5 under key 100 is stored as 103, and (103 - 100) * 0.5 gives 1.5 back.
    value_Encode = value_ProtectLevel * value + value_Key;
}

void SafeFloat::LazyInitialize() const {
    if (isInitialized) return;
    value_Key = static_cast<float>(DrawMaskKey());
    // The key alone is the encoding of 0.
    value_Encode = value_Key;
    isInitialized = true;
}

float SafeFloat::Value() const {
    LazyInitialize();
    return (value_Encode - value_Key) * 0.5f;
}

void SafeFloat::SetValue(float value) {
    LazyInitialize();
    value_Encode = value_ProtectLevel * value + value_Key;
}

SafeFloat SafeFloat::ReEncode() {
    *this = SafeFloat(Value());
    return *this;
}

std::string SafeFloat::ToString() const {
    return platform::NumberFormat::Shortest(Value());
}

platform::Json SafeFloatConverter::WriteJson(const SafeFloat& value) {
    return platform::JsonText::Float(value.Value());
}

bool SafeFloatConverter::ReadJson(const platform::Json& json, SafeFloat& target, std::string& error) {
    if (json.is_null()) {
        target = SafeFloat(0.0f);
        return true;
    }
    // Read into a local first, so a failed read leaves target as it was.
    float value = 0.0f;
    if (!platform::JsonText::ReadValue(json, value)) return platform::JsonScalarConverter::Fail(error, "a number", json);
    target = SafeFloat(value);
    return true;
}

}  // namespace state
