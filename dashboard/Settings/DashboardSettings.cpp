/*
 * Keeps one settings value for the whole process, filled by the first Get or by Set, whichever
 * comes first; after that Get does not read the file again. Read starts from the defaults and
 * replaces only what the file supplies.
 */
#include "dashboard/Settings/DashboardSettings.h"

#include <cstdlib>
#include <optional>

#include "platform/DataFolders.h"
#include "platform/json/SettingsFile.h"

namespace dashboard {

namespace {

std::optional<DashboardSettings>& Loaded() {
    static std::optional<DashboardSettings> settings;
    return settings;
}

}  // namespace

std::filesystem::path DashboardSettings::DefaultScreenshotPath() {
    // An empty variable counts as unset: with XDG_PICTURES_DIR empty and HOME=/home/dev the result
    // is /home/dev/Pictures/SavedScreen.png. With neither set, only the file name is left, a path
    // relative to the working directory.
    std::filesystem::path folder;
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures) {
        folder = pictures;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        folder = std::filesystem::path(home) / "Pictures";
    }
    return folder / "SavedScreen.png";
}

DashboardSettings DashboardSettings::Read(const std::filesystem::path& file) {
    DashboardSettings settings{{}, DefaultScreenshotPath()};
    const std::optional<platform::SettingsFile> document = platform::SettingsFile::Load(file, "Dashboard");
    if (!document) return settings;
    document->Read("accessCode", settings.accessCode);
    std::string path;
    // An empty string in the file keeps the default path.
    if (document->Read("screenshotPath", path) && !path.empty()) settings.screenshotPath = path;
    return settings;
}

const DashboardSettings& DashboardSettings::Get() {
    auto& loaded = Loaded();
    if (!loaded) loaded = Read(platform::DataFolders::ContentPath() / "dashboard" / "DashboardSettings.json");
    return *loaded;
}

void DashboardSettings::Set(DashboardSettings settings) { Loaded() = std::move(settings); }

}  // namespace dashboard
