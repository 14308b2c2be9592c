#pragma once

#include <string>
#include <vector>

#include "services/PerformanceTracker/IParametersConvert.h"

namespace Kestrun::Tracking {

// The bare "first_rewarded_upgrade_cash" event; nothing in the game sends it.
struct Feature_FIRST_REWARDED_UPGRADE_CASH : IParametersConvert {
    std::vector<EventParameter> ToParameters(std::string& _eventName) const override {
        _eventName = "first_rewarded_upgrade_cash";
        return {};
    }
};

}  // namespace Kestrun::Tracking
