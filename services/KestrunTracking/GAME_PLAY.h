#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Object.h"
#include "services/KestrunTracking/IPlayerVehicleText.h"

namespace Kestrun::Tracking {

// The "level_track" events of normal-mode level races.
class GAME_PLAY {
public:
    // Race-progress fractions at which check points 1, 2 and 3 are reported; progress never exceeds
    // 1, so the last entry ends the reports.
    static constexpr std::array<float, 4> CheckPointProgress = {0.25f, 0.5f, 0.75f, 2.0f};

    // What the current race has recorded; lives from one _START to the next.
    struct LevelRecordData {
        bool isUserBooster = false;  // nitro or a shield used in this race
        float timeStart = 0.0f;      // scaled game time at _START
    };
    // The race's nitro and shield modules set isUserBooster through it.
    static LevelRecordData& LevelRecord();

    // The player's vehicle selection, source of car_id.
    static engine::Ref<IPlayerVehicleText> PlayerVehicle();
    static void SetPlayerVehicle(engine::Ref<IPlayerVehicleText> vehicle);

    // Clears the rewarded-advert flag and the booster flag, and notes the start time.
    static void _START(int32_t level);
    // Reports the level milestone first, then the race's end with its duration.
    static void _FINISH(int32_t level, int32_t position);
    static void _DIE_HIT_OBSTACLE(int32_t level, std::string_view nameObstacle);
    static void _DIE_FALL(std::string_view level, float fallPosition);
    static void _DIE_RESTART(int32_t level, float replayPosition);
    static void _CHECK_POINT(int32_t checkPointIndex, int32_t levelIndex);
    static void _OPEN_RANKING_SCREEN(int32_t level);
    static void _OPEN_REWARD_SCREEN(int32_t level);
};

}  // namespace Kestrun::Tracking
