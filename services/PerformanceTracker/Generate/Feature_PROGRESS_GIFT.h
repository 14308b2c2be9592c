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

// The "progress_gift" event: the progress-gift popup.
// Fields are declared in send order; an empty field sends no parameter.
struct Feature_PROGRESS_GIFT : IParametersConvert {
    enum class ACTION_NAME : int32_t { NONE = 0, _show = 1, _claim = 2, _exit = 3 };

    static constexpr std::string_view ACTION_NAME_To_String(ACTION_NAME member) {
        return engine::EnumNames<ACTION_NAME, 4>({"", "_show", "_claim", "_exit"}).NameOf(member);
    }

    ACTION_NAME action_name = ACTION_NAME::NONE;

    std::vector<EventParameter> ToParameters(std::string& _eventName) const override {
        _eventName = "progress_gift";
        return TrackingRecord::ToParameters({
            {"action_name", ACTION_NAME_To_String(action_name)},
        });
    }
};

}  // namespace Kestrun::Tracking
