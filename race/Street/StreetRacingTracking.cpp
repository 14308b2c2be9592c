/*
 * Builds and sends the analytics records of the street racing mode. SetUp stores level, theme, car
 * and a progress function in one shared Context, so it must run before race events are logged. The
 * helpers WithCar, Action and AtPosition read that state, each adding fields to the one before.
 * StartRacingMode and ExitRacingMode bracket the mode through timeActive, independently of single
 * races.
 */
#include "race/Street/StreetRacingTracking.h"

#include <cmath>
#include <utility>

#include "engine/core/ResettableState.h"
#include "engine/core/Time.h"
#include "platform/text/NumberFormat.h"
#include "services/PerformanceTracker/Generate/Feature_RACING_CITY.h"
#include "services/PerformanceTracker/ParameterText.h"
#include "services/PerformanceTracker/TrackerManager.h"

namespace race {
namespace {

using Kestrun::Tracking::ParameterText;
using Kestrun::Tracking::TrackerManager;
using Record = Kestrun::Tracking::Feature_RACING_CITY;
using ACTION_TYPE = Record::ACTION_TYPE;
using ACTION_NAME = Record::ACTION_NAME;

struct Context {
    int32_t currentLevel = 0;
    std::string currentTheme;
    std::string carId;
    std::function<float()> playerProgress;  // none outside a street level
    float timeActive = -1.0f;               // game time of the menu's start event, -1 while closed
};

Context& State() {
    return engine::ResettableState<Context>();
}

Record WithCar(ACTION_TYPE type) {
    Record record;
    record.action_type = type;
    record.car_id = State().carId;
    return record;
}

// A race action with the level's theme and index.
Record Action(ACTION_NAME name) {
    Record record = WithCar(ACTION_TYPE::_action);
    record.action_name = name;
    record.theme = State().currentTheme;
    record.level = ParameterText::Integer(State().currentLevel);
    return record;
}

// Without a progress function the event is still built, with an empty position.
Record AtPosition(ACTION_NAME name) {
    Record record = Action(name);
    record.position = StreetRacingTracking::ProgressToString().value_or("");
    return record;
}

}  // namespace

void StreetRacingTracking::SetUp(int32_t level, std::string theme, std::string carId,
                                 std::function<float()> progress) {
    Context& context = State();
    context.currentLevel = level;
    context.currentTheme = std::move(theme);
    context.carId = std::move(carId);
    context.playerProgress = std::move(progress);
}

// currentLevel and timeActive are kept, so a mode that is still open can measure its duration on
// exit. Dropping playerProgress releases whatever the function captured.
void StreetRacingTracking::Clear() {
    Context& context = State();
    context.currentTheme.clear();
    context.carId.clear();
    context.playerProgress = nullptr;
}

int32_t StreetRacingTracking::currentLevel() {
    return State().currentLevel;
}

const std::string& StreetRacingTracking::currentTheme() {
    return State().currentTheme;
}

const std::string& StreetRacingTracking::carId() {
    return State().carId;
}

float StreetRacingTracking::timeActive() {
    return State().timeActive;
}

std::optional<std::string> StreetRacingTracking::ProgressToString() {
    if (!State().playerProgress) return std::nullopt;
    // Floor rather than rounding, so progress is not reported before it is reached: 3.99 times 10
    // is 39.9, cut to 39, which gives 3.9.
    const float tenths = std::floor(State().playerProgress() * 10.0f) / 10.0f;
    return platform::NumberFormat::Format(tenths, "0.0");
}

void StreetRacingTracking::StartRacingMode() {
    // A start time above 0 means the mode is open already; returning keeps that first time for the
    // duration.
    if (State().timeActive > 0.0f) return;
    State().timeActive = engine::Time::time();
    TrackerManager::LogEvent(WithCar(ACTION_TYPE::_start));
}

void StreetRacingTracking::ExitRacingMode() {
    // A negative time marks a closed mode, so an exit without a start logs nothing.
    if (State().timeActive < 0.0f) return;
    Record record = WithCar(ACTION_TYPE::_end);
    // Taken before timeActive goes back to -1: a start at 12 and an exit at 47.5 give 35.5.
    record.duration = ParameterText::Decimal(engine::Time::time() - State().timeActive, ParameterText::kFixed);
    State().timeActive = -1.0f;
    TrackerManager::LogEvent(record);
}

void StreetRacingTracking::StartRace() {
    TrackerManager::LogEvent(Action(ACTION_NAME::_start));
}

void StreetRacingTracking::CheckPoint(int32_t index) {
    Record record = Action(ACTION_NAME::_check_point);
    record.check_point_index = ParameterText::Integer(index);
    TrackerManager::LogEvent(record);
}

// Both kinds of hit share one event and differ in the reason: true reports another car, false an
// obstacle.
void StreetRacingTracking::CarHitObstacle(bool isHitCar) {
    Record record = AtPosition(ACTION_NAME::_hit);
    record.reason = isHitCar ? Record::REASON::_hit_car : Record::REASON::_hit_obstacle;
    TrackerManager::LogEvent(record);
}

void StreetRacingTracking::UserCrash() {
    TrackerManager::LogEvent(AtPosition(ACTION_NAME::_crash));
}

void StreetRacingTracking::UserTimeUp() {
    TrackerManager::LogEvent(AtPosition(ACTION_NAME::_time_up));
}

// Any result but Win is logged as a loss, and loseReason goes into the record even on a win. The
// counts come from the caller, as none are kept here.
void StreetRacingTracking::EndLevel(int32_t crashes, int32_t timeUps, Result result,
                                    std::string_view loseReason) {
    Record record = Action(ACTION_NAME::_finish);
    record.crash_counts = ParameterText::Integer(crashes);
    record.timeup_counts = ParameterText::Integer(timeUps);
    record.result = result == Result::Win ? Record::RESULT::_win : Record::RESULT::_lose;
    record.lose_reason = loseReason;
    TrackerManager::LogEvent(record);
}

}  // namespace race
