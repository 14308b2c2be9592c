#pragma once

#include <string>
#include <vector>

#include "services/PerformanceTracker/IParametersConvert.h"

namespace Kestrun::Tracking {

// The bare "session_start" event; nothing in the game sends it.
struct Feature_SESSION_START : IParametersConvert {
    std::vector<EventParameter> ToParameters(std::string& _eventName) const override {
        _eventName = "session_start";
        return {};
    }
};

}  // namespace Kestrun::Tracking
