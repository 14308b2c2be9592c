/*
 * Logs the course of a race as level-track records, from the start through checkpoints, deaths and
 * replays to the finish, along with the ranking and reward screens. _START clears the rewarded-ad
 * and booster flags and stores the start time, and _FINISH reads all three back, so a finish
 * without its own start would report leftovers. The events in between go through Action, which
 * adds the car id from the shared vehicle handle.
 */
#include "services/KestrunTracking/GAME_PLAY.h"

#include <string>
#include <utility>

#include "core/Seams/RewardedAdsHook.h"
#include "engine/core/Engine.h"
#include "engine/core/ResettableState.h"
#include "engine/core/Time.h"
#include "services/KestrunTracking/AdjustTracking.h"
#include "services/PerformanceTracker/Generate/Feature_LEVEL_TRACK.h"
#include "services/PerformanceTracker/ParameterText.h"
#include "services/PerformanceTracker/TrackerManager.h"

namespace Kestrun::Tracking {
namespace {

using Record = Feature_LEVEL_TRACK;
using ACTION_TYPE = Record::ACTION_TYPE;
using ACTION_NAME = Record::ACTION_NAME;
using REASON = Record::REASON;

// Set on start and end records; race actions carry no mode.
constexpr std::string_view kMode = "normal";

struct Statics {
    GAME_PLAY::LevelRecordData levelRecord;         // the current race
    engine::Ref<IPlayerVehicleText> playerVehicle;  // the player's selection, none before it is enabled
};

// An engine reset puts the statics back to the start.
Statics& State() {
    return engine::ResettableState<Statics>();
}

// Without an ad policy no rewarded advert can have been watched.
bool IsViewRewardAds() {
    const core::IRewardedAdsHook* ads = core::RewardedAdsHook::Get();
    return ads && ads->IsViewRewardAds();
}

void ClearViewRewardAds() {
    if (core::IRewardedAdsHook* ads = core::RewardedAdsHook::Get()) ads->SetIsViewRewardAds(false);
}

// A race action of the player's car.
Record Action(ACTION_NAME name, std::string level) {
    Record record;
    record.action_type = ACTION_TYPE::_action;
    record.action_name = name;
    // Taken as text because _DIE_FALL already receives its level as a string, while the other
    // callers convert a number.
    record.level = std::move(level);
    // Read when the record is built, so a change of car shows from the next event on.
    record.car_id = CarIdOf(State().playerVehicle);
    return record;
}

}  // namespace

// Hands out the live record for writing: the code here only clears isUserBooster, and _FINISH
// reports whatever a caller has set since _START.
GAME_PLAY::LevelRecordData& GAME_PLAY::LevelRecord() {
    return State().levelRecord;
}

engine::Ref<IPlayerVehicleText> GAME_PLAY::PlayerVehicle() {
    return State().playerVehicle;
}

void GAME_PLAY::SetPlayerVehicle(engine::Ref<IPlayerVehicleText> vehicle) {
    State().playerVehicle = std::move(vehicle);
}

void GAME_PLAY::_START(int32_t level) {
    // Cleared first, so an advert watched before this race does not count in its is_view_ads.
    ClearViewRewardAds();
    LevelRecord().isUserBooster = false;
    // _FINISH subtracts this: a start at 12.5 and a finish at 75.75 give a duration of 63.25.
    LevelRecord().timeStart = engine::Time::time();

    Record record;
    record.action_type = ACTION_TYPE::_start;
    record.mode = kMode;
    record.action_name = ACTION_NAME::_start;
    record.level = ParameterText::Integer(level);
    TrackerManager::LogEvent(record);
}

void GAME_PLAY::_FINISH(int32_t level, int32_t position) {
    // Goes out whatever the finishing position and apart from the record below: finishing level 10
    // sends a token, finishing level 11 sends none.
    AdjustTracking::TrackingLevel(level);

    Record record;
    record.action_type = ACTION_TYPE::_end;
    record.mode = kMode;
    record.action_name = ACTION_NAME::_end;
    record.is_view_ads = ParameterText::Digit(IsViewRewardAds());
    // ParameterText writes "." as the decimal point whatever the number format.
    record.duration =
        ParameterText::Decimal(engine::Time::time() - LevelRecord().timeStart, ParameterText::kTwoDecimals);
    record.level = ParameterText::Integer(level);
    record.is_use_booster = ParameterText::Digit(LevelRecord().isUserBooster);
    // The record is not built by Action, which would mark it as _action instead of _end, so the
    // car id is added here.
    record.car_id = CarIdOf(State().playerVehicle);
    record.position = ParameterText::Integer(position);
    TrackerManager::LogEvent(record);
}

// Both kinds of death use the action name _die; the reason tells them apart, and each fills its
// own detail field.
void GAME_PLAY::_DIE_HIT_OBSTACLE(int32_t level, std::string_view nameObstacle) {
    Record record = Action(ACTION_NAME::_die, ParameterText::Integer(level));
    record.obstacle_name = nameObstacle;
    record.reason = REASON::_hit_obstacle;
    TrackerManager::LogEvent(record);
}

void GAME_PLAY::_DIE_FALL(std::string_view level, float fallPosition) {
    Record record = Action(ACTION_NAME::_die, std::string(level));
    record.fall_position = ParameterText::Decimal(fallPosition, ParameterText::kFixed);
    record.reason = REASON::_fall_off_map;
    TrackerManager::LogEvent(record);
}

void GAME_PLAY::_DIE_RESTART(int32_t level, float replayPosition) {
    // A restart is logged as a _replay action, not as a death, and so carries no reason.
    Record record = Action(ACTION_NAME::_replay, ParameterText::Integer(level));
    record.replay_position = ParameterText::Decimal(replayPosition, ParameterText::kFixed);
    TrackerManager::LogEvent(record);
}

void GAME_PLAY::_CHECK_POINT(int32_t checkPointIndex, int32_t levelIndex) {
    Record record = Action(ACTION_NAME::_check_point, ParameterText::Integer(levelIndex));
    record.check_point_index = ParameterText::Integer(checkPointIndex);
    TrackerManager::LogEvent(record);
}

void GAME_PLAY::_OPEN_RANKING_SCREEN(int32_t level) {
    TrackerManager::LogEvent(Action(ACTION_NAME::_ranking_screen, ParameterText::Integer(level)));
}

void GAME_PLAY::_OPEN_REWARD_SCREEN(int32_t level) {
    TrackerManager::LogEvent(Action(ACTION_NAME::_reward_level_screen, ParameterText::Integer(level)));
}

}  // namespace Kestrun::Tracking
