/*
 * Builds one booster record per stock change and logs it. _IN and _OUT share Send and differ only
 * in the action name, which therefore carries the direction.
 */
#include "services/KestrunTracking/BOOSTER.h"

#include "services/PerformanceTracker/Generate/Feature_BOOSTER_TRACK.h"
#include "services/PerformanceTracker/ParameterText.h"
#include "services/PerformanceTracker/TrackerManager.h"

namespace Kestrun::Tracking {
namespace {

using Record = Feature_BOOSTER_TRACK;

void Send(Record::ACTION_NAME name, int32_t value, std::string_view type, std::string_view placement) {
    Record record;
    record.placement = placement;
    // Passed on as given, without a sign for the direction: a value of 3 reads the same in both
    // events.
    record.value = ParameterText::Integer(value);
    record.action_name = name;
    record.action_type = Record::ACTION_TYPE::_action;
    record.booster_name = type;
    TrackerManager::LogEvent(record);
}

}  // namespace

void BOOSTER::_IN(int32_t value, std::string_view type, std::string_view placement) {
    Send(Record::ACTION_NAME::_in, value, type, placement);
}

void BOOSTER::_OUT(int32_t value, std::string_view type, std::string_view placement) {
    Send(Record::ACTION_NAME::_out, value, type, placement);
}

}  // namespace Kestrun::Tracking
