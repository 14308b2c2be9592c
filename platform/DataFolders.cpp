/*
 * Works out the writable data folder and the content folder from environment variables, with
 * fallbacks. The variables are read on each call, so no result is cached.
 */
#include "platform/DataFolders.h"

#include <cstdlib>
#include <system_error>

#include "engine/log/Debug.h"

namespace platform {
namespace {

// A variable that is set but empty counts as unset; both give an empty path.
std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

std::filesystem::path DataFolders::PersistentDataPath() {
    std::filesystem::path path = FromEnvironment("RACER_DATA_DIR");
    if (path.empty()) {
        const std::filesystem::path xdg = FromEnvironment("XDG_DATA_HOME");
        if (!xdg.empty()) {
            path = xdg / "racer";
        } else {
            const std::filesystem::path home = FromEnvironment("HOME");
            // Without HOME the same subfolders go under the system's temporary directory.
            path = (home.empty() ? std::filesystem::temp_directory_path() : home) / ".local/share/racer";
        }
    }
    // The error_code overload reports failure without throwing, so the path is returned even when
    // the folder could not be created.
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) engine::Debug::LogError("Cannot create data folder " + path.string() + ": " + error.message());
    return path;
}

std::filesystem::path DataFolders::ContentPath() {
    const std::filesystem::path path = FromEnvironment("RACER_CONTENT_DIR");
    return path.empty() ? std::filesystem::path(RACER_SOURCE_DIR) / "content" : path;
}

}  // namespace platform
