#pragma once

#include <string>
#include <vector>

#include "services/PerformanceTracker/IParametersConvert.h"

namespace Kestrun::Tracking {

// The bare "app_remove" event; nothing in the game sends it.
struct Feature_APP_REMOVE : IParametersConvert {
    std::vector<EventParameter> ToParameters(std::string& _eventName) const override {
        _eventName = "app_remove";
        return {};
    }
};

}  // namespace Kestrun::Tracking
