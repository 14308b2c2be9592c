/*
 * Stores a bool as the sign relation between a word and its key, and reads it back by halving the
 * word and comparing. Every access to the word or key goes through LazyInitialize first, so a
 * default-constructed object gets its key on first use.
 */
#include "state/SafeValue/SafeBool.h"

#include "state/SafeValue/MaskKey.h"

namespace state {
namespace {

// With key 0 both values would encode to 0, and false would read back as true.
int32_t DrawNonZeroKey() {
    int32_t key = DrawMaskKey();
    while (key == 0) key = DrawMaskKey();
    return key;
}

int32_t Encode(bool value, int32_t key) {
    return (value ? 1 : -1) * SafeBool::value_ProtectLevel * key;
}

}  // namespace

SafeBool::SafeBool(bool value) : isInitialized(true), value_Key(DrawNonZeroKey()) {
    value_Encode = Encode(value, value_Key);
}

// Runs from const readers, hence the mutable fields: even a first read writes to the object.
void SafeBool::LazyInitialize() const {
    if (isInitialized) return;
    value_Key = DrawNonZeroKey();
    value_Encode = Encode(false, value_Key);
    isInitialized = true;
}

bool SafeBool::Value() const {
    LazyInitialize();
    // With key 7, true is stored as 14 and 14 / 2 equals the key; false is stored as -14 and gives
    // -7, which does not.
    return value_Encode / value_ProtectLevel == value_Key;
}

void SafeBool::SetValue(bool value) {
    LazyInitialize();
    value_Encode = Encode(value, value_Key);
}

SafeBool SafeBool::ReEncode() {
    *this = SafeBool(Value());
    return *this;
}

std::string SafeBool::ToString() const {
    return Value() ? "True" : "False";
}

int32_t SafeBool::Encoded() const {
    LazyInitialize();
    return value_Encode;
}

int32_t SafeBool::Key() const {
    LazyInitialize();
    return value_Key;
}

platform::Json SafeBoolConverter::WriteJson(const SafeBool& value) {
    return platform::Json(value.Value());
}

bool SafeBoolConverter::ReadJson(const platform::Json& json, SafeBool& target, std::string& error) {
    if (json.is_null()) {
        target = SafeBool(false);
        return true;
    }
    // Numbers and text are refused, and target keeps its value.
    if (!json.is_boolean()) return platform::JsonScalarConverter::Fail(error, "a boolean", json);
    target = SafeBool(json.get<bool>());
    return true;
}

}  // namespace state
