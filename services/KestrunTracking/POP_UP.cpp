/*
 * Reports the life of a car offer: received, closed or accepted. All three events go through
 * Offer, so each repeats the placement and both car options and can be read without the others.
 */
#include "services/KestrunTracking/POP_UP.h"

#include "services/PerformanceTracker/TrackerManager.h"

namespace Kestrun::Tracking {
namespace {

using Record = Feature_POP_UP;
using ACTION_NAME = Record::ACTION_NAME;

// Leaves car_id at its default, since only an unlock has a chosen car.
Record Offer(ACTION_NAME name, POP_UP::POP_UP_NAME popUpName, std::string_view placement,
             std::string_view id1, std::string_view id2) {
    Record record;
    record.action_name = name;
    record.pop_up_name = popUpName;
    record.placement = placement;
    record.car_id_option_1 = id1;
    record.car_id_option_2 = id2;
    return record;
}

}  // namespace

void POP_UP::_RECEIVE(POP_UP_NAME popUpName, std::string_view placement, std::string_view id1,
                      std::string_view id2) {
    TrackerManager::LogEvent(Offer(ACTION_NAME::_open, popUpName, placement, id1, id2));
}

void POP_UP::_CLOSE(POP_UP_NAME popUpName, std::string_view placement, std::string_view id1,
                    std::string_view id2) {
    TrackerManager::LogEvent(Offer(ACTION_NAME::_close, popUpName, placement, id1, id2));
}

// Takes no popup name because the event fixes it to _unlock_car. That name occurs twice below,
// once as the action and once as the popup, from two different enums.
void POP_UP::_UNLOCK_CAR_IN_POPUP_OFFER(std::string_view carId, std::string_view placement,
                                        std::string_view id1, std::string_view id2) {
    Record record = Offer(ACTION_NAME::_unlock_car, POP_UP_NAME::_unlock_car, placement, id1, id2);
    record.car_id = carId;
    TrackerManager::LogEvent(record);
}

}  // namespace Kestrun::Tracking
