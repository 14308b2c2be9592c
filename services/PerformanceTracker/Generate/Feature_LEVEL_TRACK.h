/*
 * Gathers what a level race can report into one record of seventeen fields and flattens it into
 * name and value pairs. Four fields are enums that pass through their To_String functions; the
 * others are text that the sender has already formatted. One record serves starts, deaths,
 * checkpoints and results alike, so a given event normally fills only some of the fields, and
 * nothing here checks that the chosen ones belong together.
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

// The "level_track" event: level races of the normal mode.
// Fields are declared in send order; an empty field sends no parameter.
struct Feature_LEVEL_TRACK : IParametersConvert {
    // Here _end is 1 and _start is 2, the reverse of ACTION_NAME just below. A number cast from
    // one enum to the other would turn a start into an end.
    enum class ACTION_TYPE : int32_t { NONE = 0, _end = 1, _start = 2, _action = 3 };
    enum class ACTION_NAME : int32_t {
        NONE = 0,
        _start = 1,
        _end = 2,
        _surrender = 3,
        _ranking_screen = 4,
        _die = 5,
        _reward_level_screen = 6,
        _check_point = 7,
        _replay = 8
    };
    enum class RESULT : int32_t { NONE = 0, _win = 1, _lose = 2 };
    enum class REASON : int32_t { NONE = 0, _hit_obstacle = 1, _fall_off_map = 2 };

    static constexpr std::string_view ACTION_TYPE_To_String(ACTION_TYPE member) {
        return engine::EnumNames<ACTION_TYPE, 4>({"", "_end", "_start", "_action"}).NameOf(member);
    }
    static constexpr std::string_view ACTION_NAME_To_String(ACTION_NAME member) {
        // The position in this list must follow the enumerator number: _die is 5 and has the sixth
        // entry. A name inserted in the middle would shift the later ones to the wrong members.
        return engine::EnumNames<ACTION_NAME, 9>({"", "_start", "_end", "_surrender", "_ranking_screen",
                                                  "_die", "_reward_level_screen", "_check_point", "_replay"})
            .NameOf(member);
    }
    static constexpr std::string_view RESULT_To_String(RESULT member) {
        return engine::EnumNames<RESULT, 3>({"", "_win", "_lose"}).NameOf(member);
    }
    static constexpr std::string_view REASON_To_String(REASON member) {
        return engine::EnumNames<REASON, 3>({"", "_hit_obstacle", "_fall_off_map"}).NameOf(member);
    }

    std::string step;
    ACTION_TYPE action_type = ACTION_TYPE::NONE;
    std::string mode;
    ACTION_NAME action_name = ACTION_NAME::NONE;
    std::string is_view_ads;
    RESULT result = RESULT::NONE;
    std::string duration;
    // Free text sent under its own name, apart from the enum field reason, which is limited to
    // _hit_obstacle and _fall_off_map; setting one does not fill the other.
    std::string lose_reason;
    std::string level;
    std::string is_use_booster;
    std::string car_id;
    std::string position;
    std::string obstacle_name;
    std::string fall_position;
    REASON reason = REASON::NONE;
    std::string check_point_index;
    std::string replay_position;

    std::vector<EventParameter> ToParameters(std::string& _eventName) const override {
        _eventName = "level_track";
        // A fall set as _action, _die, level "12" and _fall_off_map gives action_type,
        // action_name, level and reason, in that order, with the thirteen unset fields left out.
        return TrackingRecord::ToParameters({
            {"step", step},
            {"action_type", ACTION_TYPE_To_String(action_type)},
            {"mode", mode},
            {"action_name", ACTION_NAME_To_String(action_name)},
            {"is_view_ads", is_view_ads},
            {"result", RESULT_To_String(result)},
            {"duration", duration},
            {"lose_reason", lose_reason},
            {"level", level},
            {"is_use_booster", is_use_booster},
            {"car_id", car_id},
            {"position", position},
            {"obstacle_name", obstacle_name},
            {"fall_position", fall_position},
            {"reason", REASON_To_String(reason)},
            {"check_point_index", check_point_index},
            {"replay_position", replay_position},
        });
    }
};

}  // namespace Kestrun::Tracking
