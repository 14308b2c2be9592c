#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace core {

// File helpers of the content tools (never called while the game runs).
class FileUtil {
public:
    // The content folder joined with the relative path.
    static std::filesystem::path GetAbsolutePath(const std::string& relativePath);
    static std::filesystem::path GetRelativePathWithAssets(const std::string& relativePath);
    // Replaces every occurrence in a text file; false when it cannot be read or written.
    static bool ReplaceFileContent(const std::filesystem::path& fullPath, const std::string& oldString,
                                   const std::string& newString);
    // Files under dir whose names match the pattern ('*' and '?' wildcards): the folder's own matches first,
    // then each subfolder's, subfolders in name order.
    static std::vector<std::filesystem::path> SearchFile(const std::filesystem::path& dir, const std::string& fileName);
    static std::optional<std::filesystem::path> SearchFileInProject(const std::string& fileName);
};

}  // namespace core
