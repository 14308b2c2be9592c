#pragma once

#include "ads/Core/Ads/AdEnums.h"

namespace Morvik::Advertisement {

// The "ad_provider" user property.
class AdProviderPropertyTracking {
public:
    static constexpr const char* AD_PROVIDER_PROPERTY = "ad_provider";

    // Sets the property to the provider's member name in snake case (MaxBidfloorSuper: max_bidfloor_super).
    static void TrackAdProvider(EAdProvider provider);
};

}  // namespace Morvik::Advertisement
