#pragma once

#include <filesystem>
#include <string>

namespace dashboard {

// The dashboard's build settings, read from content/dashboard/DashboardSettings.json.
struct DashboardSettings {
    std::string accessCode;                  // unlocks developer mode; empty: nothing unlocks
    std::filesystem::path screenshotPath;    // where the screenshot key writes its picture

    // Read on first use; what is missing or unreadable is logged and leaves no access code and the
    // default screenshot path.
    static const DashboardSettings& Get();
    // Replaces the settings (tests).
    static void Set(DashboardSettings settings);
    // "SavedScreen.png" in $XDG_PICTURES_DIR, else ~/Pictures.
    static std::filesystem::path DefaultScreenshotPath();
    static DashboardSettings Read(const std::filesystem::path& file);
};

}  // namespace dashboard
