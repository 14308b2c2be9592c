/*
 * Declares the senders of the car-offer popup events, which share a placement and two offered car
 * ids.
 */
#pragma once

#include <string_view>

#include "services/PerformanceTracker/Generate/Feature_POP_UP.h"

namespace Kestrun::Tracking {

// The "pop_up" events of the home screen's car-offer popup.
class POP_UP {
public:
    using POP_UP_NAME = Feature_POP_UP::POP_UP_NAME;

    static void _RECEIVE(POP_UP_NAME popUpName, std::string_view placement, std::string_view id1,
                         std::string_view id2);
    static void _CLOSE(POP_UP_NAME popUpName, std::string_view placement, std::string_view id1,
                       std::string_view id2);
    // carId is the car unlocked, id1 and id2 are the options offered. All four arguments have one
    // type, so a swapped order still compiles.
    static void _UNLOCK_CAR_IN_POPUP_OFFER(std::string_view carId, std::string_view placement,
                                           std::string_view id1, std::string_view id2);
};

}  // namespace Kestrun::Tracking
