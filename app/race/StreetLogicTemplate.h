#pragma once

#include <filesystem>
#include <vector>

#include "app/race/RaceLogicSettings.h"
#include "engine/core/Prefab.h"
#include "race/Street/GenerateCashData.h"
#include "race/StreetMap/StreetObstacleTypes.h"

namespace app {

// Street racing's logic template under its mode key (content/modes/StreetRacingGamePlayLogic.json): the
// logic with the start camera and its end-of-race steps, the countdown with its revive time, the health,
// the effects, the traffic on the traffic car, and the coin window over the cash asset with a coin
// layout per street level and the coin shapes. The channels below join them to the street screens.
class StreetLogicTemplate {
public:
    static constexpr const char* kKey = "StreetRacingGamePlayLogic";  // the mode registry's reference
    static constexpr const char* kCashData = "GenerateCashData";      // the coin layout asset
    static constexpr const char* kCollisionChannel = race::StreetObstacleTypes::kCollisionChannel;  // hits on the car
    static constexpr const char* kHeartChannel = "StreetHeartChannel";       // health, 0 to 1
    static constexpr const char* kDieChannel = "StreetDieChannel";           // true: time-out, false: crash
    static constexpr const char* kHeartReviveChannel = "StreetHeartReviveChannel";
    static constexpr const char* kTimeReviveChannel = "StreetTimeReviveChannel";
    static constexpr const char* kEndGameChannel = "StreetEndGameChannel";
    static constexpr const char* kTimeChannel = "StreetTimeChangeChannel";  // seconds left, elapsed share
    static constexpr const char* kCashChannel = "StreetCashCollectChannel";  // one coin collected
    static constexpr int kImpactRing = 4;                                    // impact effects in the ring

    struct Settings : RaceLogicSettings {
        float timeExtra = 15.0f;  // seconds a revive adds to the clock
        float coinRadius = 1.2f;  // of a coin's pickup and obstacle tests
        std::vector<race::GenerateCashLevelData> levels;
        std::vector<race::GenerateCashData::GenerateShape> shapes;
    };

    static std::filesystem::path DefaultFile();
    // What is wrong in the file is logged and skipped.
    static Settings Read(const std::filesystem::path& path);
    // The cash asset (made once) and the logic template under kKey.
    static void Register();
    static engine::Prefab Template(const Settings& settings);
};

}  // namespace app
