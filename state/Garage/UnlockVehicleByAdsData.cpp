/*
 * Binds the advert counter's item id and watch count to their JSON keys, in one table built on
 * first use.
 */
#include "state/Garage/UnlockVehicleByAdsData.h"

namespace state {

const platform::JsonRecord<UnlockVehicleByAdsData>& UnlockVehicleByAdsData::JsonMembers() {
    static const auto members = platform::JsonRecord<UnlockVehicleByAdsData>()
                                    .Field("id", &UnlockVehicleByAdsData::id)
                                    .Field("adsCount", &UnlockVehicleByAdsData::adsCount);
    return members;
}

}  // namespace state
