/*
 * Describes one chest action as two enum choices and turns them into event parameters. Both fields
 * are independent: showing the chest can be sent without a way of opening it, by leaving type_open
 * at NONE. TrackerManager::LogEvent takes the finished record and asks it for its name and
 * parameters.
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

// The "open_chest" event: the reward chest.
// Fields are declared in send order; an empty field sends no parameter.
struct Feature_OPEN_CHEST : IParametersConvert {
    enum class ACTION_NAME : int32_t { NONE = 0, _show = 1, _open_chest = 2 };
    enum class TYPE_OPEN : int32_t { NONE = 0, _normal = 1, _ads = 2 };

    static constexpr std::string_view ACTION_NAME_To_String(ACTION_NAME member) {
        return engine::EnumNames<ACTION_NAME, 3>({"", "_show", "_open_chest"}).NameOf(member);
    }
    // NONE maps to empty text, which drops the parameter; _ads is 2 and gives "_ads". A new member
    // needs its name at the same position and a larger table size.
    static constexpr std::string_view TYPE_OPEN_To_String(TYPE_OPEN member) {
        return engine::EnumNames<TYPE_OPEN, 3>({"", "_normal", "_ads"}).NameOf(member);
    }

    ACTION_NAME action_name = ACTION_NAME::NONE;
    TYPE_OPEN type_open = TYPE_OPEN::NONE;

    std::vector<EventParameter> ToParameters(std::string& _eventName) const override {
        _eventName = "open_chest";
        return TrackingRecord::ToParameters({
            {"action_name", ACTION_NAME_To_String(action_name)},
            {"type_open", TYPE_OPEN_To_String(type_open)},
        });
    }
};

}  // namespace Kestrun::Tracking
