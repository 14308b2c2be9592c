/*
 * Flattens one nitro-challenge record into named text parameters for TrackerManager::LogEvent. Two
 * enums tell the kind of action from the action itself, and the remaining fields add detail that a
 * caller fills only where it applies. One struct therefore serves several moments of the
 * challenge, each sending a different subset of keys. Nothing here checks that the chosen fields
 * fit together; that is up to the caller.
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

// The "nitro_boost" event: the nitro challenge.
// Fields are declared in send order; an empty field sends no parameter.
struct Feature_NITRO_BOOST : IParametersConvert {
    // Here _end comes before _start, so the numbers give no order in time and must not be compared
    // as if they did.
    enum class ACTION_TYPE : int32_t { NONE = 0, _end = 1, _start = 2, _action = 3 };
    enum class ACTION_NAME : int32_t {
        NONE = 0,
        _finish = 1,
        _start = 2,
        _click_tournament = 3,
        _ad_retry = 4,
        _die = 5
    };
    // Three states rather than a bool: _no sends the text "_no", while NONE leaves the parameter
    // out.
    enum class IS_VAILABLE : int32_t { NONE = 0, _yes = 1, _no = 2 };
    enum class REASON : int32_t { NONE = 0, _fall_off_map = 1 };

    static constexpr std::string_view ACTION_TYPE_To_String(ACTION_TYPE member) {
        return engine::EnumNames<ACTION_TYPE, 4>({"", "_end", "_start", "_action"}).NameOf(member);
    }
    static constexpr std::string_view ACTION_NAME_To_String(ACTION_NAME member) {
        return engine::EnumNames<ACTION_NAME, 6>(
                   {"", "_finish", "_start", "_click_tournament", "_ad_retry", "_die"})
            .NameOf(member);
    }
    static constexpr std::string_view IS_VAILABLE_To_String(IS_VAILABLE member) {
        return engine::EnumNames<IS_VAILABLE, 3>({"", "_yes", "_no"}).NameOf(member);
    }
    static constexpr std::string_view REASON_To_String(REASON member) {
        return engine::EnumNames<REASON, 2>({"", "_fall_off_map"}).NameOf(member);
    }

    ACTION_TYPE action_type = ACTION_TYPE::NONE;
    ACTION_NAME action_name = ACTION_NAME::NONE;
    std::string tournament;
    std::string level;
    std::string position;
    std::string car_id;
    IS_VAILABLE is_vailable = IS_VAILABLE::NONE;
    std::string fall_position;
    REASON reason = REASON::NONE;

    // With action_type _action, action_name _die, fall_position "12" and reason _fall_off_map,
    // four parameters go out in that order and the other five fields are skipped.
    std::vector<EventParameter> ToParameters(std::string& _eventName) const override {
        _eventName = "nitro_boost";
        return TrackingRecord::ToParameters({
            {"action_type", ACTION_TYPE_To_String(action_type)},
            {"action_name", ACTION_NAME_To_String(action_name)},
            {"tournament", tournament},
            {"level", level},
            {"position", position},
            {"car_id", car_id},
            {"is_vailable", IS_VAILABLE_To_String(is_vailable)},
            {"fall_position", fall_position},
            {"reason", REASON_To_String(reason)},
        });
    }
};

}  // namespace Kestrun::Tracking
