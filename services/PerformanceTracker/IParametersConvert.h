#pragma once

#include <string>
#include <vector>

#include "services/PerformanceTracker/EventParameter.h"

namespace Kestrun::Tracking {

// An event record: its name and the parameters of its fields that hold text.
class IParametersConvert {
public:
    virtual ~IParametersConvert() = default;
    // Writes the event name (always) and answers the parameters in field order; empty when no field
    // holds text, and then the event goes out by its name alone.
    virtual std::vector<EventParameter> ToParameters(std::string& _eventName) const = 0;
};

}  // namespace Kestrun::Tracking
