/*
 * Logs each cash movement as a record with the fixed currency "cash", where the action name tells
 * credit from debit. Send fills the record for both entry points, so a field added there reaches
 * both events.
 */
#include "services/KestrunTracking/CASH.h"

#include "services/PerformanceTracker/Generate/Feature_HARD_CURRENCY.h"
#include "services/PerformanceTracker/ParameterText.h"
#include "services/PerformanceTracker/TrackerManager.h"

namespace Kestrun::Tracking {
namespace {

using Record = Feature_HARD_CURRENCY;

// Placement and group are both plain string views, so swapping them compiles and sends each under
// the other's field.
void Send(Record::ACTION_NAME name, int32_t value, std::string_view placement, std::string_view group) {
    Record record;
    record.action_name = name;
    record.group_placement = group;
    record.currency = "cash";
    record.placement = placement;
    record.value = ParameterText::Integer(value);
    record.action_type = Record::ACTION_TYPE::_action;
    TrackerManager::LogEvent(record);
}

}  // namespace

void CASH::_IN(int32_t value, std::string_view placement, std::string_view group) {
    Send(Record::ACTION_NAME::_in, value, placement, group);
}

void CASH::_OUT(int32_t value, std::string_view placement, std::string_view group) {
    Send(Record::ACTION_NAME::_out, value, placement, group);
}

}  // namespace Kestrun::Tracking
