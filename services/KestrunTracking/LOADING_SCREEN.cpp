/*
 * Sends the two ends of the loading phase as records that differ only in action_name. Keeps no
 * state, so the order and number of events are those of the calls.
 */
#include "services/KestrunTracking/LOADING_SCREEN.h"

#include "services/PerformanceTracker/Generate/Feature_LOADING_SCREEN.h"
#include "services/PerformanceTracker/TrackerManager.h"

namespace Kestrun::Tracking {
namespace {

using Record = Feature_LOADING_SCREEN;

// Both ends carry the same screen_name, which lets them be matched.
void Send(Record::ACTION_NAME name) {
    Record record;
    record.action_name = name;
    record.screen_name = Record::SCREEN_NAME::_open_game;
    TrackerManager::LogEvent(record);
}

}  // namespace

void LOADING_SCREEN::_START() {
    Send(Record::ACTION_NAME::_start);
}

void LOADING_SCREEN::_END() {
    Send(Record::ACTION_NAME::_end);
}

}  // namespace Kestrun::Tracking
