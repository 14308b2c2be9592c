/*
 * Turns one loading-screen record into an event name and a list of text parameters. Enum fields
 * pass through a name table, while the duration arrives as ready text. TrackerManager::LogEvent
 * calls ToParameters once events may flow, so a record must be filled before it is handed over. A
 * record left at its defaults sends its name alone.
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

// The "loading_screen" event: the loading screen at start.
// Fields are declared in send order; an empty field sends no parameter.
struct Feature_LOADING_SCREEN : IParametersConvert {
    enum class ACTION_NAME : int32_t { NONE = 0, _start = 1, _end = 2 };
    enum class SCREEN_NAME : int32_t { NONE = 0, _open_game = 1 };

    // The number picks the table entry, so names must stay in enum order: _end is 2 and reads the
    // third entry.
    static constexpr std::string_view ACTION_NAME_To_String(ACTION_NAME member) {
        return engine::EnumNames<ACTION_NAME, 3>({"", "_start", "_end"}).NameOf(member);
    }
    static constexpr std::string_view SCREEN_NAME_To_String(SCREEN_NAME member) {
        return engine::EnumNames<SCREEN_NAME, 2>({"", "_open_game"}).NameOf(member);
    }

    ACTION_NAME action_name = ACTION_NAME::NONE;
    SCREEN_NAME screen_name = SCREEN_NAME::NONE;
    // Kept as text so that unset differs from zero: "" is left out, "0.00" is sent.
    std::string duration;

    std::vector<EventParameter> ToParameters(std::string& _eventName) const override {
        _eventName = "loading_screen";
        return TrackingRecord::ToParameters({
            {"action_name", ACTION_NAME_To_String(action_name)},
            {"screen_name", SCREEN_NAME_To_String(screen_name)},
            {"duration", duration},
        });
    }
};

}  // namespace Kestrun::Tracking
