#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Small whole-file helpers for the local stand-ins.
class TextFiles {
public:
    static std::optional<std::string> Read(const std::filesystem::path& file);
    // Writes a temporary file beside the target and renames it over, so readers never see half a file.
    static bool WriteAtomically(const std::filesystem::path& file, std::string_view text);
    // Appends one line (a newline is added).
    static bool AppendLine(const std::filesystem::path& file, std::string_view line);
};

}  // namespace platform
