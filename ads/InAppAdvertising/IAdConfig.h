#pragma once

#include <cstdint>

namespace Kestrun {

// The ad counters of the player's save, as the ad policy reads and writes them. 0 for a new player.
class IAdConfig {
public:
    virtual ~IAdConfig() = default;
    // Interstitial impressions shown.
    virtual int32_t FullAdsCount() const = 0;
    virtual void SetFullAdsCount(int32_t value) = 0;
    // Sessions recorded; 1 during the install's first session.
    virtual int32_t Session() const = 0;
    // Days with play; 1 on the install's first day.
    virtual int32_t DayActive() const = 0;
    virtual bool Fire_firstRewardCPA() const = 0;
    // Rewarded impressions shown.
    virtual int32_t RewardAdsCount() const = 0;
    virtual void SetRewardAdsCount(int32_t value) = 0;
};

}  // namespace Kestrun
