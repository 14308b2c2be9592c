/*
 * Gathers what a street race reports, from start to finish, into one flat event. The enums name
 * the phase, the action, the outcome and a cause, while counters, level, duration and positions
 * come in as text already formatted by the caller. A given moment fills just part of the record,
 * and the unset rest is dropped during conversion. TrackerManager::LogEvent does that conversion
 * only when the backend is ready and the region gate is open.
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

// The "racing_city" event: street racing; the street-racing mode fills and sends it.
// Fields are declared in send order; an empty field sends no parameter.
struct Feature_RACING_CITY : IParametersConvert {
    enum class ACTION_TYPE : int32_t { NONE = 0, _action = 1, _end = 2, _start = 3 };
    // These numbers index the table in ACTION_NAME_To_String. Inserting a member in the middle
    // shifts those after it, so the table must shift in the same way; adding at the end, with the
    // size raised from 7 to 8, moves nothing.
    enum class ACTION_NAME : int32_t {
        NONE = 0,
        _crash = 1,
        _time_up = 2,
        _start = 3,
        _finish = 4,
        _hit = 5,
        _check_point = 6
    };
    enum class RESULT : int32_t { NONE = 0, _win = 1, _lose = 2 };
    enum class REASON : int32_t { NONE = 0, _hit_obstacle = 1, _hit_car = 2 };

    static constexpr std::string_view ACTION_TYPE_To_String(ACTION_TYPE member) {
        return engine::EnumNames<ACTION_TYPE, 4>({"", "_action", "_end", "_start"}).NameOf(member);
    }
    static constexpr std::string_view ACTION_NAME_To_String(ACTION_NAME member) {
        return engine::EnumNames<ACTION_NAME, 7>(
                   {"", "_crash", "_time_up", "_start", "_finish", "_hit", "_check_point"})
            .NameOf(member);
    }
    static constexpr std::string_view RESULT_To_String(RESULT member) {
        return engine::EnumNames<RESULT, 3>({"", "_win", "_lose"}).NameOf(member);
    }
    static constexpr std::string_view REASON_To_String(REASON member) {
        return engine::EnumNames<REASON, 3>({"", "_hit_obstacle", "_hit_car"}).NameOf(member);
    }

    std::string car_id;
    ACTION_TYPE action_type = ACTION_TYPE::NONE;
    // A count of zero has to be written as "0" to be sent; an empty string means that no count is
    // reported.
    std::string crash_counts;
    std::string timeup_counts;
    std::string theme;
    ACTION_NAME action_name = ACTION_NAME::NONE;
    std::string level;
    RESULT result = RESULT::NONE;
    // Separate from reason below: this one is free text under its own key, and filling either
    // leaves the other unset.
    std::string lose_reason;
    std::string duration;
    std::string position;
    REASON reason = REASON::NONE;
    std::string check_point_index;

    // The keys are literals, so renaming a field leaves the sent key unchanged, and changing a key
    // here changes what the backend receives.
    std::vector<EventParameter> ToParameters(std::string& _eventName) const override {
        _eventName = "racing_city";
        return TrackingRecord::ToParameters({
            {"car_id", car_id},
            {"action_type", ACTION_TYPE_To_String(action_type)},
            {"crash_counts", crash_counts},
            {"timeup_counts", timeup_counts},
            {"theme", theme},
            {"action_name", ACTION_NAME_To_String(action_name)},
            {"level", level},
            {"result", RESULT_To_String(result)},
            {"lose_reason", lose_reason},
            {"duration", duration},
            {"position", position},
            {"reason", REASON_To_String(reason)},
            {"check_point_index", check_point_index},
        });
    }
};

}  // namespace Kestrun::Tracking
