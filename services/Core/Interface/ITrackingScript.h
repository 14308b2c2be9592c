#pragma once

#include <string>
#include <vector>

#include "platform/backend/IBackendClient.h"

namespace Morvik {

// One analytics event as a record: its name and its parameters (name, text) in send order.
class ITrackingScript {
public:
    virtual ~ITrackingScript() = default;
    virtual std::string EventName() const = 0;
    virtual std::vector<platform::AnalyticsParameter> Parameters() const = 0;
};

}  // namespace Morvik
