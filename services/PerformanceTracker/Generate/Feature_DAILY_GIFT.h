/*
 * Captures one step of the daily bonus in three enums and a reward index, and turns it into name
 * and value pairs. Each enum has its own To_String function, in which NONE becomes empty text, so
 * a step that has no claim or reward simply leaves those fields alone.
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

// The "daily_gift" event: the seven-day daily bonus.
// Fields are declared in send order; an empty field sends no parameter.
struct Feature_DAILY_GIFT : IParametersConvert {
    enum class ACTION_NAME : int32_t { NONE = 0, _claim = 1, _start = 2, _skip_next_day = 3 };
    enum class TYPE_CLAIM : int32_t { NONE = 0, _normal = 1, _ads = 2 };
    // The type FROM and the field from differ only in letter case.
    enum class FROM : int32_t { NONE = 0, _home_screen = 1, _auto_show = 2 };

    static constexpr std::string_view ACTION_NAME_To_String(ACTION_NAME member) {
        return engine::EnumNames<ACTION_NAME, 4>({"", "_claim", "_start", "_skip_next_day"}).NameOf(member);
    }
    static constexpr std::string_view TYPE_CLAIM_To_String(TYPE_CLAIM member) {
        return engine::EnumNames<TYPE_CLAIM, 3>({"", "_normal", "_ads"}).NameOf(member);
    }
    static constexpr std::string_view FROM_To_String(FROM member) {
        return engine::EnumNames<FROM, 3>({"", "_home_screen", "_auto_show"}).NameOf(member);
    }

    ACTION_NAME action_name = ACTION_NAME::NONE;
    TYPE_CLAIM type_claim = TYPE_CLAIM::NONE;
    std::string reward_index;
    FROM from = FROM::NONE;

    std::vector<EventParameter> ToParameters(std::string& _eventName) const override {
        _eventName = "daily_gift";
        // A claim with _claim, _normal, reward_index "2" and from left at NONE gives three
        // parameters: action_name, type_claim and reward_index.
        return TrackingRecord::ToParameters({
            {"action_name", ACTION_NAME_To_String(action_name)},
            {"type_claim", TYPE_CLAIM_To_String(type_claim)},
            {"reward_index", reward_index},
            {"from", FROM_To_String(from)},
        });
    }
};

}  // namespace Kestrun::Tracking
