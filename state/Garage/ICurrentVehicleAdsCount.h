#pragma once

#include <cstdint>
#include <string_view>

namespace state {

// The garage's view of cars unlocked by watching adverts.
class ICurrentVehicleAdsCount {
public:
    virtual ~ICurrentVehicleAdsCount() = default;
    // Adverts watched so far towards the item.
    virtual int32_t GetCurrentVehicleAdsCount(std::string_view id) const = 0;
    // One more advert watched: true when the item's cost is reached.
    virtual bool UnlockVehicleByAds(std::string_view id, int32_t cost) = 0;
};

}  // namespace state
