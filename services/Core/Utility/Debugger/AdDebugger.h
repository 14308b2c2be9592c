#pragma once

#include <string_view>

namespace Morvik {

// The ads layer's front on the SDK log: every line tagged "Ads".
class AdDebugger {
public:
    static constexpr std::string_view DEBUG_TAG = "Ads";

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogSilly(std::string_view message);
};

}  // namespace Morvik
