#pragma once

namespace Kestrun {

// The remote values the ad policy follows.
class IAdRemote {
public:
    virtual ~IAdRemote() = default;
    // Seconds between interstitials ("interstitialAds_Interval", default 30).
    virtual float AdInterval() const = 0;
    // Interstitials of a run after which the remove-ads offer opens ("levelTriggerRemoveAds", default 3).
    virtual float levelTriggerRemoveAds() const = 0;
};

}  // namespace Kestrun
