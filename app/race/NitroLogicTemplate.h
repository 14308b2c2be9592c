#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/race/RaceLogicSettings.h"
#include "engine/core/Prefab.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "race/NitroChallenge/NitroData.h"

namespace app {

// The nitro challenge's logic template under its mode key (content/modes/NitroGamePlayLogic.json): the
// logic with the start camera and its end-of-race steps, the player's nitro gauge with its flames, sounds
// and pickup window, one flame slot per computer car, and the placement asset with both pickup kinds and
// one layout per nitro map index.
class NitroLogicTemplate {
public:
    static constexpr const char* kKey = "NitroGamePlayLogic";           // the mode registry's reference
    static constexpr const char* kPlacement = "RandomNitroData";        // the placement asset
    static constexpr const char* kGaugeChannel = "NitroGaugeChannel";   // carries the gauge to the screen
    static constexpr const char* kUseNitroChannel = "UseNitroChannel";  // the screen's burn request
    static constexpr int kFlameSlots = 7;                               // computer cars of the race scene

    struct Pickup {
        std::string name;
        bool isFull = false;
        engine::Vector2 value;  // gauge gains without and during a burn
        engine::Color color;
        float radius = 1.5f;  // of the trigger
    };
    struct Flame {
        engine::Color color;
        float size = 0.4f;
        float rate = 50.0f;    // particles per second
        float hertz = 150.0f;  // pitch of its burning sound
    };
    struct Settings : RaceLogicSettings {
        std::vector<Pickup> pickups;  // the normal kind and the full kind
        Flame half, full;
        float collectHalfHertz = 880.0f;
        float collectFullHertz = 660.0f;
        std::vector<race::NitroData> layouts;  // by nitro map index
    };

    static std::filesystem::path DefaultFile();
    // What is wrong in the file is logged and skipped.
    static Settings Read(const std::filesystem::path& path);
    // The placement asset (made once) and the logic template under kKey.
    static void Register();
    static engine::Prefab Template(const Settings& settings);
};

}  // namespace app
