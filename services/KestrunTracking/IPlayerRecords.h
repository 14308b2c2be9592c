#pragma once

#include <cstdint>

namespace Kestrun::Tracking {

// What the user-property snapshot reads of the player's loaded save; the game state implements it.
class IPlayerRecords {
public:
    virtual ~IPlayerRecords() = default;
    virtual int32_t Level() const = 0;           // the current level
    virtual bool IsRemoveAds() const = 0;        // the unmasked remove-ads flag
    virtual int32_t Cash() const = 0;            // the unmasked cash balance
    virtual int32_t FullAdsCount() const = 0;    // interstitials shown
    virtual int32_t RewardAdsCount() const = 0;  // rewarded adverts shown
    virtual int32_t IapCount() const = 0;        // completed purchases
    virtual float IAPTotalValue() const = 0;     // total value of completed purchases
};

}  // namespace Kestrun::Tracking
