/*
 * Builds content paths, rewrites text files and searches folders by name pattern. SearchFile calls
 * itself for each subfolder, and SearchFileInProject takes the first hit of that search from the
 * content folder.
 */
#include "core/Extensions/FileUtil.h"

#include <fnmatch.h>

#include <algorithm>

#include "platform/DataFolders.h"
#include "platform/files/TextFiles.h"

namespace core {

std::filesystem::path FileUtil::GetAbsolutePath(const std::string& relativePath) {
    return platform::DataFolders::ContentPath() / relativePath;
}

std::filesystem::path FileUtil::GetRelativePathWithAssets(const std::string& relativePath) {
    return std::filesystem::path("Assets") / relativePath;
}

bool FileUtil::ReplaceFileContent(const std::filesystem::path& fullPath, const std::string& oldString,
                                  const std::string& newString) {
    std::optional<std::string> read = platform::TextFiles::Read(fullPath);
    if (!read) return false;
    std::string text = std::move(*read);
    // An empty search text would match at every position and the loop would never end; the file is
    // then written back unchanged.
    if (!oldString.empty()) {
        // The search resumes after the inserted text, so replacing "a" with "aa" handles each
        // original "a" once instead of matching its own output forever.
        for (size_t at = text.find(oldString); at != std::string::npos; at = text.find(oldString, at + newString.size()))
            text.replace(at, oldString.size(), newString);
    }
    return platform::TextFiles::WriteAtomically(fullPath, text);
}

std::vector<std::filesystem::path> FileUtil::SearchFile(const std::filesystem::path& dir, const std::string& fileName) {
    std::vector<std::filesystem::path> found;
    std::vector<std::filesystem::path> subfolders;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception, and the search goes on elsewhere.
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        if (entry.is_directory(error)) {
            subfolders.push_back(entry.path());
        } else if (fnmatch(fileName.c_str(), entry.path().filename().c_str(), 0) == 0) {
            found.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order, so sorting is what makes the result, and the first
    // match taken from it, repeatable.
    std::sort(found.begin(), found.end());
    std::sort(subfolders.begin(), subfolders.end());
    for (const auto& sub : subfolders) {
        auto inner = SearchFile(sub, fileName);
        found.insert(found.end(), inner.begin(), inner.end());
    }
    return found;
}

// A match directly in the content folder wins over any in a subfolder, whatever their names.
std::optional<std::filesystem::path> FileUtil::SearchFileInProject(const std::string& fileName) {
    const auto found = SearchFile(platform::DataFolders::ContentPath(), fileName);
    if (found.empty()) return std::nullopt;
    return found.front();
}

}  // namespace core
