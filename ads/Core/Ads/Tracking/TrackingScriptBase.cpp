/*
 * Hands the whole record to the Firebase utility, so derived records only describe their content.
 */
#include "ads/Core/Ads/Tracking/TrackingScriptBase.h"

#include "services/Core/Tracking/FirebaseTrackingUtility.h"

namespace Morvik::Advertisement {

void TrackingScriptBase::Track() const {
    FirebaseTrackingUtility::LogEvent(*this);
}

}  // namespace Morvik::Advertisement
