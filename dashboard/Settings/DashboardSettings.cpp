#include "dashboard/Settings/DashboardSettings.h"

#include <cstdlib>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "platform/DataFolders.h"
#include "platform/files/TextFiles.h"

namespace dashboard {

namespace {

std::optional<DashboardSettings>& Loaded() {
    static std::optional<DashboardSettings> settings;
    return settings;
}

}  // namespace

std::filesystem::path DashboardSettings::DefaultScreenshotPath() {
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
    const std::optional<std::string> text = platform::TextFiles::Read(file);
    if (!text) {
        engine::Debug::LogWarning("Dashboard: no settings file at " + file.string());
        return settings;
    }
    try {
        const nlohmann::json json = nlohmann::json::parse(*text);
        settings.accessCode = json.value("accessCode", std::string());
        const std::string path = json.value("screenshotPath", std::string());
        if (!path.empty()) settings.screenshotPath = path;
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("Dashboard: unreadable settings file " + file.string() + ": " + e.what());
        return DashboardSettings{{}, DefaultScreenshotPath()};
    }
    return settings;
}

const DashboardSettings& DashboardSettings::Get() {
    auto& loaded = Loaded();
    if (!loaded) loaded = Read(platform::DataFolders::ContentPath() / "dashboard" / "DashboardSettings.json");
    return *loaded;
}

void DashboardSettings::Set(DashboardSettings settings) { Loaded() = std::move(settings); }

}  // namespace dashboard
