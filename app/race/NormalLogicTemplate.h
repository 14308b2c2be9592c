#pragma once

#include <filesystem>

#include "app/race/RaceLogicSettings.h"

namespace app {

// The Normal mode's logic template under its registry key: the level race logic over the game's data
// assets, with the start camera's offset, the first-race profile and the end-of-race steps of
// content/modes/NormalGamePlayLogic.json.
class NormalLogicTemplate {
public:
    static constexpr const char* kKey = "NormalGamePlayLogic";               // the registry's logic key
    static constexpr const char* kFirstProfile = "NormalFirstRaceProgress";  // the level-2 profile asset

    // What the editor set on the template.
    using Settings = RaceLogicSettings;

    // Reads the settings (making the first-race profile) and adds the template's key.
    static void Register();
    // What is missing or wrong is logged and skipped.
    static Settings Read(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();
};

}  // namespace app
