/*
 * Shapes a currency change into event parameters, with the direction held in an enum and the
 * amount in text. ToParameters maps the two enums to names and passes the other four fields
 * through as given. Conversion changes nothing in the record, so the same one can be converted
 * again with the same result.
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

// The "soft_currency" event: soft-currency changes; nothing sends it.
// Fields are declared in send order; an empty field sends no parameter.
struct Feature_SOFT_CURRENCY : IParametersConvert {
    enum class ACTION_TYPE : int32_t { NONE = 0, _action = 1 };
    // Direction is stated here and not worked out from value, so the caller must keep the two in
    // agreement.
    enum class ACTION_NAME : int32_t { NONE = 0, _in = 1, _out = 2 };

    static constexpr std::string_view ACTION_TYPE_To_String(ACTION_TYPE member) {
        return engine::EnumNames<ACTION_TYPE, 2>({"", "_action"}).NameOf(member);
    }
    static constexpr std::string_view ACTION_NAME_To_String(ACTION_NAME member) {
        return engine::EnumNames<ACTION_NAME, 3>({"", "_in", "_out"}).NameOf(member);
    }

    std::string currency;
    std::string placement;
    ACTION_TYPE action_type = ACTION_TYPE::NONE;
    std::string group_placement;
    // Passed on unparsed: "0" is sent as a real amount, "" is left out.
    std::string value;
    ACTION_NAME action_name = ACTION_NAME::NONE;

    std::vector<EventParameter> ToParameters(std::string& _eventName) const override {
        _eventName = "soft_currency";
        return TrackingRecord::ToParameters({
            {"currency", currency},
            {"placement", placement},
            {"action_type", ACTION_TYPE_To_String(action_type)},
            {"group_placement", group_placement},
            {"value", value},
            {"action_name", ACTION_NAME_To_String(action_name)},
        });
    }
};

}  // namespace Kestrun::Tracking
