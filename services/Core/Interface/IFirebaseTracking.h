#pragma once

#include <string_view>
#include <vector>

#include "platform/backend/IBackendClient.h"
#include "services/Core/Interface/ITrackingScript.h"
#include "services/Core/Utility/ServiceLocator/IGlobalService.h"

namespace Morvik {

// The analytics sink the game registers for the SDK's own events. Every value is sent as text.
class IFirebaseTracking : public IGlobalService<IFirebaseTracking> {
public:
    virtual ~IFirebaseTracking() = default;
    virtual void LogEvent(std::string_view eventName,
                          const std::vector<platform::AnalyticsParameter>& parameters) = 0;
    virtual void LogEvent(const ITrackingScript& trackingElement) {
        LogEvent(trackingElement.EventName(), trackingElement.Parameters());
    }
    virtual void SetUserProperty(std::string_view propertyName, std::string_view propertyValue) = 0;
};

}  // namespace Morvik
