/*
 * Turns the source's text into typed optionals, with each typed read going through Text first.
 * Nothing is logged on failure, unlike RemoteConfigUtility, so callers can probe for a key
 * quietly.
 */
#include "services/Core/Tracking/RemoteValue.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "platform/text/NumberParse.h"
#include "services/Core/Interface/IRemoteConfig.h"

namespace Morvik {

std::optional<std::string> RemoteValue::Text(std::string_view key) {
    if (!IRemoteConfig::Exist()) return std::nullopt;
    // The source gets an empty default, so none from Text means only that no source is registered.
    return IRemoteConfig::Global()->GetRemoteConfigData(key, "");
}

std::optional<int32_t> RemoteValue::Int(std::string_view key) {
    const std::optional<std::string> text = Text(key);
    return text ? platform::NumberParse::Int32(*text) : std::nullopt;
}

std::optional<float> RemoteValue::Float(std::string_view key) {
    const std::optional<std::string> text = Text(key);
    const std::optional<double> value = text ? platform::NumberParse::Double(*text) : std::nullopt;
    // The range is checked while the value is still a double, because converting one beyond float
    // range is undefined. For example, 1e39 exceeds the float maximum of about 3.4e38 and gives
    // none.
    if (!value || std::abs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<bool> RemoteValue::Bool(std::string_view key) {
    std::optional<std::string> text = Text(key);
    if (!text) return std::nullopt;
    std::transform(text->begin(), text->end(), text->begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The whole text must match: "TRUE" is lowered and gives true, but " true" with its leading
    // space gives none.
    if (*text == "true" || *text == "1") return true;
    if (*text == "false" || *text == "0") return false;
    return std::nullopt;
}

std::optional<platform::Json> RemoteValue::JsonValue(std::string_view key) {
    const std::optional<std::string> text = Text(key);
    if (!text) return std::nullopt;
    platform::JsonParseResult parsed = platform::JsonText::Parse(*text);
    return std::move(parsed.value);
}

}  // namespace Morvik
