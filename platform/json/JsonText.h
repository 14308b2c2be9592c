#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

using Json = nlohmann::ordered_json;

enum class JsonStyle { Indented, Compact };

// The outcome of parsing: a value, or the parser's message.
struct JsonParseResult {
    std::optional<Json> value;  // set on success
    std::string error;          // the parser's message on failure
    bool ok() const { return value.has_value(); }
};

// Saved records as JSON: members in insertion order, exact 64-bit integers, and floats in their
// shortest float text (4.99f is written 4.99, not 4.989999771118164).
class JsonText {
public:
    // Indented: two spaces a level. Non-finite numbers are written as null.
    static std::string Write(const Json& value, JsonStyle style = JsonStyle::Indented);
    // Malformed text gives an error, never an exception.
    static JsonParseResult Parse(std::string_view text);

    // A float member: holds the double nearest to the float's shortest text, so both write alike.
    static Json Float(float value);

    // Member readers: when `object` has the member with a fitting value, it is stored in `target` and
    // the answer is true; an absent member, a wrong type or an out-of-range number leaves `target`
    // as it was (its default) and answers false. Unknown members are simply never asked for.
    static bool Read(const Json& object, std::string_view member, bool& target);
    static bool Read(const Json& object, std::string_view member, int32_t& target);
    static bool Read(const Json& object, std::string_view member, int64_t& target);
    static bool Read(const Json& object, std::string_view member, float& target);
    static bool Read(const Json& object, std::string_view member, double& target);
    static bool Read(const Json& object, std::string_view member, std::string& target);
    static bool Read(const Json& object, std::string_view member, std::vector<std::string>& target);
    // Value readers: true with `target` set when the value itself fits, judged as the member readers judge
    // a member; otherwise `target` is left as it was.
    static bool ReadValue(const Json& value, bool& target);
    static bool ReadValue(const Json& value, int32_t& target);
    static bool ReadValue(const Json& value, int64_t& target);
    static bool ReadValue(const Json& value, uint8_t& target);
    static bool ReadValue(const Json& value, float& target);
    static bool ReadValue(const Json& value, std::string& target);
    // The member itself, or null when `object` is no object or lacks it.
    static const Json* Member(const Json& object, std::string_view member);
};

}  // namespace platform
