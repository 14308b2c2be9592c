/*
 * Sends the provider as a user property in snake case, so MaxDefault becomes max_default. A
 * standard exception thrown here ends as a warning in AdStatic::SetAdProvider.
 */
#include "ads/Core/Ads/Tracking/AdProviderPropertyTracking.h"

#include "services/Core/Tracking/FirebaseTrackingUtility.h"
#include "services/Core/Utility/StringExtension.h"

namespace Morvik::Advertisement {

void AdProviderPropertyTracking::TrackAdProvider(EAdProvider provider) {
    FirebaseTrackingUtility::SetUserProperty(AD_PROVIDER_PROPERTY,
                                             StringExtension::EnumToSnakeCase(provider));
}

}  // namespace Morvik::Advertisement
