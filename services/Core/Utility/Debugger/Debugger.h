#pragma once

#include <optional>
#include <string_view>

#include "services/Core/Utility/Debugger/ELogLevel.h"

namespace Morvik {

// The SDK's levelled log: drops lines above the current level and prefixes an optional "[tag] ".
class Debugger {
public:
    using Tag = std::optional<std::string_view>;

    // Outside the running game Silly; else the MorvikSetting asset's level; else Info. Read at every call.
    static ELogLevel LogLevel();

    static void LogError(std::string_view message, Tag tag = std::nullopt);
    static void LogWarning(std::string_view message, Tag tag = std::nullopt);
    static void LogInfo(std::string_view message, Tag tag = std::nullopt);
    static void LogSilly(std::string_view message, Tag tag = std::nullopt);
};

}  // namespace Morvik
