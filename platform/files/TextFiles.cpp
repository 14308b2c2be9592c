/*
 * Reads, replaces and appends to small files, reporting failure through the return value. Both
 * writers create the parent folder first and ignore an error there, since opening the file then
 * fails and is reported.
 */
#include "platform/files/TextFiles.h"
#include "engine/core/TextFile.h"

#include <fstream>
#include <system_error>

namespace platform {

std::optional<std::string> TextFiles::Read(const std::filesystem::path& file) {
    return engine::ReadTextFile(file);
}

bool TextFiles::WriteAtomically(const std::filesystem::path& file, std::string_view text) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    std::filesystem::path temporary = file;
    // Staying in the target's folder keeps both names on one file system, which rename needs.
    temporary += ".tmp";
    {
        // The inner block closes the stream before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) return false;
    }
    std::filesystem::rename(temporary, file, error);
    return !error;
}

bool TextFiles::AppendLine(const std::filesystem::path& file, std::string_view line) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.put('\n');
    // Pushes buffered bytes out, so a write error shows in the result.
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace platform
