#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace race {

// The "racing_city" analytics of street racing. The street logic fills the context when it builds a
// level and clears it when it goes; the menu's start and end events alternate through timeActive.
class StreetRacingTracking {
public:
    enum class Result { Win, Lose };

    // The level's context: its index, theme, the player's car and the player's race progress.
    static void SetUp(int32_t level, std::string theme, std::string carId, std::function<float()> progress);
    // Drops theme, car and progress; the level index stays.
    static void Clear();
    static int32_t currentLevel();
    static const std::string& currentTheme();
    static const std::string& carId();
    // Game time the menu's start event was sent; -1 when it is closed.
    static float timeActive();

    // The player's progress rounded down to tenths as "0.0"; none without a progress source.
    static std::optional<std::string> ProgressToString();

    static void StartRacingMode();
    static void ExitRacingMode();
    static void StartRace();
    static void CheckPoint(int32_t index);
    static void CarHitObstacle(bool isHitCar);
    static void UserCrash();
    static void UserTimeUp();
    static void EndLevel(int32_t crashes, int32_t timeUps, Result result, std::string_view loseReason);
};

}  // namespace race
