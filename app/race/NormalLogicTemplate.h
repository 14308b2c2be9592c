#pragma once

#include <filesystem>
#include <vector>

#include "engine/math/Vector.h"
#include "race/GameMode/LevelCompletedStep.h"

namespace app {

// The Normal mode's logic template under its registry key: the level race logic over the game's data
// assets, with the start camera's offset, the first-race profile and the end-of-race steps of
// content/modes/NormalGamePlayLogic.json.
class NormalLogicTemplate {
public:
    static constexpr const char* kKey = "NormalGamePlayLogic";               // the registry's logic key
    static constexpr const char* kFirstProfile = "NormalFirstRaceProgress";  // the level-2 profile asset

    // What the editor set on the template.
    struct Settings {
        engine::Vector3 cameraToStartPosition;        // the start camera from the start road point
        engine::Vector3 cameraToStartRotation;        // its angles in degrees
        std::vector<race::LevelCompletedStep> steps;  // the end-of-race chain
    };

    // Reads the settings (making the first-race profile) and adds the template's key.
    static void Register();
    // What is missing or wrong is logged and skipped.
    static Settings Read(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();
};

}  // namespace app
