#pragma once

#include <map>

#include "ads/Core/Ads/Tracking/AdTrack.h"
#include "ads/Core/Ads/Tracking/TrackingScript_AdTrack.h"
#include "ads/Max/Common/AdCallback.h"

namespace Morvik::Advertisement::Max {

// The funnel records of network A's units and providers (platform Applovin).
class AdTrackMax {
public:
    static std::map<EAdFormat, OptData>& OptMap() { return AdTrack::OptMap(); }

    // Format, the game's placement and the platform; the unit id and network when the advert is known.
    static void AddAdInfo(TrackingScript_AdTrack& record, EAdFormat format, const AdInfo* info);
    // Sent only while an opportunity of the format is open.
    static void TrackAdLoadSuccessEvent(EAdFormat format, const AdInfo* info);
    static void TrackShowSuccessEvent(EAdFormat format, const AdInfo* info);
    static void TrackAdShowFailEvent(EAdFormat format, const ErrorInfo& error);
    // Always sent, without an opportunity id.
    static void TrackAdShowEndEvent(EAdFormat format, const AdInfo* info);
    static void TrackAdClickEvent(EAdFormat format, const AdInfo* info);
};

}  // namespace Morvik::Advertisement::Max
