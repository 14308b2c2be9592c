/*
 * Guards each call to the analytics sink with Exist, which looks the sink up afresh and logs when
 * it is missing. Events sent before a sink registers are dropped, not queued, and each one adds
 * its own error line.
 */
#include "services/Core/Tracking/FirebaseTrackingUtility.h"

#include "services/Core/Interface/IFirebaseTracking.h"
#include "services/Core/Utility/Debugger/Debugger.h"

namespace Morvik {

bool FirebaseTrackingUtility::Exist() {
    if (IFirebaseTracking::Exist()) return true;
    Debugger::LogError("FirebaseTracking is not initialized");
    return false;
}

void FirebaseTrackingUtility::LogEvent(const ITrackingScript& trackingElement) {
    if (Exist()) IFirebaseTracking::Global()->LogEvent(trackingElement);
}

void FirebaseTrackingUtility::SetUserProperty(std::string_view propertyName, std::string_view propertyValue) {
    if (Exist()) IFirebaseTracking::Global()->SetUserProperty(propertyName, propertyValue);
}

}  // namespace Morvik
