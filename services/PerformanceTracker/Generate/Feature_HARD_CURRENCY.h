/*
 * Records one movement of cash and turns it into name and value pairs. The direction is an enum,
 * while the currency, the amount and the two placement fields are free text passed on as the
 * caller wrote it. Nothing ties the fields together, so the sender must keep the direction and the
 * amount consistent.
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

// The "hard_currency" event: every credit and debit of cash.
// Fields are declared in send order; an empty field sends no parameter.
struct Feature_HARD_CURRENCY : IParametersConvert {
    // Same members and numbers as in Feature_BOOSTER_TRACK, but a type of its own, so the two
    // cannot be mixed without a cast.
    enum class ACTION_NAME : int32_t { NONE = 0, _in = 1, _out = 2 };
    enum class ACTION_TYPE : int32_t { NONE = 0, _action = 1 };

    static constexpr std::string_view ACTION_NAME_To_String(ACTION_NAME member) {
        return engine::EnumNames<ACTION_NAME, 3>({"", "_in", "_out"}).NameOf(member);
    }
    static constexpr std::string_view ACTION_TYPE_To_String(ACTION_TYPE member) {
        return engine::EnumNames<ACTION_TYPE, 2>({"", "_action"}).NameOf(member);
    }

    ACTION_NAME action_name = ACTION_NAME::NONE;
    std::string group_placement;
    std::string currency;
    std::string placement;
    std::string value;
    // Has to be set even though _action is the sole choice, since NONE sends nothing.
    ACTION_TYPE action_type = ACTION_TYPE::NONE;

    std::vector<EventParameter> ToParameters(std::string& _eventName) const override {
        _eventName = "hard_currency";
        return TrackingRecord::ToParameters({
            {"action_name", ACTION_NAME_To_String(action_name)},
            {"group_placement", group_placement},
            {"currency", currency},
            {"placement", placement},
            {"value", value},
            {"action_type", ACTION_TYPE_To_String(action_type)},
        });
    }
};

}  // namespace Kestrun::Tracking
