#pragma once

#include <string>
#include <vector>

#include "services/PerformanceTracker/IParametersConvert.h"
#include "services/PerformanceTracker/TrackingRecord.h"

namespace Kestrun::Tracking {

// The "first_rewarded" event: the first rewarded advert; nothing sends it.
// Fields are declared in send order; an empty field sends no parameter.
struct Feature_FIRST_REWARDED : IParametersConvert {
    std::string placement;

    std::vector<EventParameter> ToParameters(std::string& _eventName) const override {
        _eventName = "first_rewarded";
        return TrackingRecord::ToParameters({
            {"placement", placement},
        });
    }
};

}  // namespace Kestrun::Tracking
