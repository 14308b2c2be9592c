/*
 * Reports visits to the upgrade view, bought upgrade steps and the car offer. Two helpers layer
 * the common fields: View sets the action type and origin, and Offer builds on it with the three
 * car options. The class keeps no state, so the caller passes the same origin to _OPEN and _CLOSE.
 */
#include "services/KestrunTracking/UPGRADE.h"

#include "services/PerformanceTracker/TrackerManager.h"

namespace Kestrun::Tracking {
namespace {

using Record = Feature_UPGRADE;
using ACTION_TYPE = Record::ACTION_TYPE;
using ACTION_NAME = Record::ACTION_NAME;

Record View(ACTION_TYPE type, UPGRADE::FROM from) {
    Record record;
    record.action_type = type;
    record.from = from;
    return record;
}

// The car offer of the upgrade view in the garage.
Record Offer(ACTION_NAME name, std::string_view id1, std::string_view id2, std::string_view id3) {
    Record record = View(ACTION_TYPE::_action, UPGRADE::FROM::_garage);
    record.action_name = name;
    record.car_id_option_1 = id1;
    record.car_id_option_2 = id2;
    record.car_id_option_3 = id3;
    return record;
}

}  // namespace

void UPGRADE::_OPEN(FROM from) {
    TrackerManager::LogEvent(View(ACTION_TYPE::_start, from));
}

void UPGRADE::_CLOSE(FROM from) {
    TrackerManager::LogEvent(View(ACTION_TYPE::_end, from));
}

void UPGRADE::_UP(UPGRADE_TYPE type, std::string_view id, FROM from) {
    // NONE keeps a bought step apart from the _action records of the offer; action_name alone
    // identifies it.
    Record record = View(ACTION_TYPE::NONE, from);
    record.action_name = ACTION_NAME::_upgrade;
    record.upgrade_type = type;
    record.car_id = id;
    TrackerManager::LogEvent(record);
}

// Sends _unlock_car: despite the method's name this is the acceptance of an offer, and
// _TRIGGER_OFFER reports its display. The three options are sent again beside the chosen car.
void UPGRADE::_SHOW_OFFER(UNLOCK_TYPE type, std::string_view carId, std::string_view id1,
                          std::string_view id2, std::string_view id3) {
    Record record = Offer(ACTION_NAME::_unlock_car, id1, id2, id3);
    record.car_id = carId;
    record.unlock_type = type;
    TrackerManager::LogEvent(record);
}

void UPGRADE::_TRIGGER_OFFER(std::string_view id1, std::string_view id2, std::string_view id3) {
    TrackerManager::LogEvent(Offer(ACTION_NAME::_trigger_offer, id1, id2, id3));
}

}  // namespace Kestrun::Tracking
