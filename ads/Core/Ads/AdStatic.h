#pragma once

#include <string>
#include <string_view>

#include "ads/Core/Ads/AdEnums.h"

namespace Morvik::Advertisement {

// The ads layer's process-wide state: the provider in use, the placement and format of the last
// full-screen request, and the rate-limited "not ready" report. Cleared by an engine reset (tests).
class AdStatic {
public:
    static constexpr float kNotReadyReportInterval = 5;  // seconds of game time between reports

    static EAdProvider CurrentAdProvider();
    static const std::string& CurrentAdPosition();
    static EAdFormat CurrentAdFormat();
    static bool IsFullscreenAdsShowing();
    static void SetIsFullscreenAdsShowing(bool showing);

    // Stores the provider and sets the "ad_provider" user property; a failure there only warns.
    static void SetAdProvider(EAdProvider provider);
    static void SetCurrentAdPosition(std::string_view position, EAdFormat format);
    // The last request's placement while it was an interstitial or rewarded one, else empty.
    static std::string GetAdsPosition();
    // Reports a requested advert that was not ready, at most once per 5 s of game time (any format),
    // and opens the format's next opportunity.
    static void RaiseAdShowFailNotReady(std::string_view position, EAdFormat format);
};

}  // namespace Morvik::Advertisement
