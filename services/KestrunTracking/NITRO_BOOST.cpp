/*
 * Reports the nitro challenge: menu visits as _start and _end records, race events as _action
 * records with tournament and level. Each record starts in WithCar, which reads the car id from
 * the selection stored by SetPlayerVehicle, so that selection has to be set before an event for
 * the event to name a car. The menu flag lives in the same resettable state and lets _OPEN and
 * _END drop repeated calls.
 */
#include "services/KestrunTracking/NITRO_BOOST.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/ResettableState.h"
#include "services/PerformanceTracker/Generate/Feature_NITRO_BOOST.h"
#include "services/PerformanceTracker/ParameterText.h"
#include "services/PerformanceTracker/TrackerManager.h"

namespace Kestrun::Tracking {
namespace {

using Record = Feature_NITRO_BOOST;
using ACTION_TYPE = Record::ACTION_TYPE;
using ACTION_NAME = Record::ACTION_NAME;

struct Statics {
    engine::Ref<IPlayerVehicleText> playerVehicle;  // the player's selection, none before it is enabled
    bool isOpen = false;                            // the nitro-challenge menu is open
};

// An engine reset puts the statics back to the start.
Statics& State() {
    return engine::ResettableState<Statics>();
}

// Reads the car id anew for each record, so a change of car shows from the next event on.
Record WithCar(ACTION_TYPE type) {
    Record record;
    record.action_type = type;
    record.car_id = CarIdOf(State().playerVehicle);
    return record;
}

// A race action of the challenge: its tournament and level.
Record Action(ACTION_NAME name, int32_t tournamentLevel, int32_t index) {
    Record record = WithCar(ACTION_TYPE::_action);
    record.action_name = name;
    record.tournament = ParameterText::Integer(tournamentLevel);
    record.level = ParameterText::Integer(index);
    return record;
}

}  // namespace

engine::Ref<IPlayerVehicleText> NITRO_BOOST::PlayerVehicle() {
    return State().playerVehicle;
}

void NITRO_BOOST::SetPlayerVehicle(engine::Ref<IPlayerVehicleText> vehicle) {
    State().playerVehicle = std::move(vehicle);
}

bool NITRO_BOOST::isOpen() {
    return State().isOpen;
}

void NITRO_BOOST::_FINISH(int32_t rank, int32_t tournamentLevel, int32_t index) {
    Record record = Action(ACTION_NAME::_finish, tournamentLevel, index);
    record.position = ParameterText::Integer(rank);
    TrackerManager::LogEvent(record);
}

void NITRO_BOOST::_START_RACING(int32_t tournamentLevel, int32_t index) {
    TrackerManager::LogEvent(Action(ACTION_NAME::_start, tournamentLevel, index));
}

// Takes the rank as text and passes it on unchanged, whereas _FINISH formats a number.
void NITRO_BOOST::_RETRY(std::string_view rank, int32_t tournamentLevel, int32_t index) {
    Record record = Action(ACTION_NAME::_ad_retry, tournamentLevel, index);
    record.position = rank;
    TrackerManager::LogEvent(record);
}

void NITRO_BOOST::_OPEN() {
    // Keeps starts and ends alternating: the calls _OPEN, _OPEN, _END, _END send one start and one
    // end.
    if (State().isOpen) return;
    State().isOpen = true;
    TrackerManager::LogEvent(WithCar(ACTION_TYPE::_start));
}

void NITRO_BOOST::_END() {
    if (!State().isOpen) return;
    // Cleared before the event is sent, so isOpen already answers false while LogEvent runs.
    State().isOpen = false;
    TrackerManager::LogEvent(WithCar(ACTION_TYPE::_end));
}

// Here index comes before tournamentLevel, the reverse of the other race events. Both are int32_t,
// so the compiler accepts swapped arguments.
void NITRO_BOOST::_PLAYER_DIE(int32_t index, int32_t tournamentLevel, float falloutPosition) {
    Record record = Action(ACTION_NAME::_die, tournamentLevel, index);
    record.fall_position = ParameterText::Decimal(falloutPosition, ParameterText::kFixed);
    record.reason = Record::REASON::_fall_off_map;
    TrackerManager::LogEvent(record);
}

}  // namespace Kestrun::Tracking
