#pragma once

#include <string_view>

#include "services/Core/Interface/ITrackingScript.h"

namespace Morvik {

// The SDK's way to the registered analytics sink; without one every call writes an error and sends nothing.
class FirebaseTrackingUtility {
public:
    // Whether a sink is registered; when not, writes "FirebaseTracking is not initialized".
    static bool Exist();
    static void LogEvent(const ITrackingScript& trackingElement);
    static void SetUserProperty(std::string_view propertyName, std::string_view propertyValue);
};

}  // namespace Morvik
