/*
 * Records one change of a booster stock and turns it into name and value pairs. Direction and
 * amount travel apart: action_name says _in or _out, while value holds whatever text the caller
 * wrote. ToParameters gives the event name through its reference argument and the pairs as its
 * result.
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

// The "booster_track" event: every change of the nitro and shield stocks.
// Fields are declared in send order; an empty field sends no parameter.
struct Feature_BOOSTER_TRACK : IParametersConvert {
    enum class ACTION_NAME : int32_t { NONE = 0, _in = 1, _out = 2 };
    // There is one real choice, yet the field begins as NONE, so a sender has to set _action for
    // the parameter to go out.
    enum class ACTION_TYPE : int32_t { NONE = 0, _action = 1 };

    static constexpr std::string_view ACTION_NAME_To_String(ACTION_NAME member) {
        return engine::EnumNames<ACTION_NAME, 3>({"", "_in", "_out"}).NameOf(member);
    }
    static constexpr std::string_view ACTION_TYPE_To_String(ACTION_TYPE member) {
        return engine::EnumNames<ACTION_TYPE, 2>({"", "_action"}).NameOf(member);
    }

    std::string placement;
    // Neither parsed nor checked here, so the caller settles the number format.
    std::string value;
    ACTION_NAME action_name = ACTION_NAME::NONE;
    ACTION_TYPE action_type = ACTION_TYPE::NONE;
    std::string booster_name;

    std::vector<EventParameter> ToParameters(std::string& _eventName) const override {
        _eventName = "booster_track";
        return TrackingRecord::ToParameters({
            {"placement", placement},
            {"value", value},
            {"action_name", ACTION_NAME_To_String(action_name)},
            {"action_type", ACTION_TYPE_To_String(action_type)},
            {"booster_name", booster_name},
        });
    }
};

}  // namespace Kestrun::Tracking
