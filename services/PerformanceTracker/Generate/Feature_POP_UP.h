/*
 * Packs one popup action, the popup it belongs to and the cars involved into event parameters. The
 * enums limit the action and popup names to fixed texts, while placement and the car ids are free
 * text passed on as given. TrackerManager::LogEvent reads the record once, so later changes to the
 * caller's copy don't reach the event.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "services/PerformanceTracker/IParametersConvert.h"
#include "services/PerformanceTracker/TrackingRecord.h"

namespace Kestrun::Tracking {

// The "pop_up" event: the car-offer popup of the home screen.
// Fields are declared in send order; an empty field sends no parameter.
struct Feature_POP_UP : IParametersConvert {
    // _unlock_car is 3 here but 1 in POP_UP_NAME, though both send the same text; a number cast
    // from one enum to the other would pick the wrong name.
    enum class ACTION_NAME : int32_t { NONE = 0, _open = 1, _close = 2, _unlock_car = 3 };
    enum class POP_UP_NAME : int32_t { NONE = 0, _unlock_car = 1 };

    static constexpr std::string_view ACTION_NAME_To_String(ACTION_NAME member) {
        return engine::EnumNames<ACTION_NAME, 4>({"", "_open", "_close", "_unlock_car"}).NameOf(member);
    }
    static constexpr std::string_view POP_UP_NAME_To_String(POP_UP_NAME member) {
        return engine::EnumNames<POP_UP_NAME, 2>({"", "_unlock_car"}).NameOf(member);
    }

    ACTION_NAME action_name = ACTION_NAME::NONE;
    POP_UP_NAME pop_up_name = POP_UP_NAME::NONE;
    std::string placement;
    std::string car_id;
    // The two options are skipped independently, so option 2 can go out without option 1.
    std::string car_id_option_1;
    std::string car_id_option_2;

    std::vector<EventParameter> ToParameters(std::string& _eventName) const override {
        _eventName = "pop_up";
        return TrackingRecord::ToParameters({
            {"action_name", ACTION_NAME_To_String(action_name)},
            {"pop_up_name", POP_UP_NAME_To_String(pop_up_name)},
            {"placement", placement},
            {"car_id", car_id},
            {"car_id_option_1", car_id_option_1},
            {"car_id_option_2", car_id_option_2},
        });
    }
};

}  // namespace Kestrun::Tracking
