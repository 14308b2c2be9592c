#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"

namespace app::menus {

// The home screen: the currency bar on its own canvas, the level, the start area with the hold-to-ride
// hint, the level-gated buttons (listed in content/menus/HomeScreen.json), the daily, free-cash,
// remove-ads, starter-pack and settings buttons.
class MainMenuTemplate {
public:
    static constexpr const char* kKey = "Flow/MainMenuElement";
    static constexpr float kFeedbackSeconds = 0.3f;  // the show and the hide
    static constexpr float kHandCycleSeconds = 4.0f;  // one press, swipe left, swipe right

    // A button shown from a level on, by the name of its object.
    struct GatedButton {
        std::string view;
        int32_t levelUnlock = 1;
    };

    // Adds the template and fills the home screen's seams.
    static void Register();
    static engine::Prefab Build();
    // The gated buttons of a settings file; an entry that cannot be read is logged and skipped.
    static std::vector<GatedButton> ReadGatedButtons(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();
};

}  // namespace app::menus
