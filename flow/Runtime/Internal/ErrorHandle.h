#pragma once

#include <exception>
#include <string_view>

namespace Travion {

// The flow's own log: errors and warnings carry the "Travion: " prefix.
class ErrorHandle {
public:
    static void LogError(std::string_view text);
    static void LogWarning(std::string_view text);
    // Writes the context as an error (without the prefix), then the exception.
    static void LogException(const std::exception& exception, std::string_view context);
};

}  // namespace Travion
