#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/JsonText.h"

namespace Morvik {

// Typed reads of the registered remote-configuration source. Each answers none when no source is
// registered, and the number, flag and JSON forms also when the text does not read as that type (an empty
// text included), so the caller keeps its own default. Numbers follow the invariant culture.
class RemoteValue {
public:
    // The text as it stands, empty included.
    static std::optional<std::string> Text(std::string_view key);
    // A whole number in range, white space around it allowed.
    static std::optional<int32_t> Int(std::string_view key);
    // A finite number within float range.
    static std::optional<float> Float(std::string_view key);
    // "true" or "false" in any case, or "1" or "0".
    static std::optional<bool> Bool(std::string_view key);
    // Any JSON value.
    static std::optional<platform::Json> JsonValue(std::string_view key);
};

}  // namespace Morvik
