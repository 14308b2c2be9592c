#pragma once

#include <cstdint>
#include <string>

#include "platform/json/JsonRecord.h"

namespace state {

// Adverts watched so far towards an item unlocked by adverts.
struct UnlockVehicleByAdsData {
    std::string id;       // the item
    int32_t adsCount = 0;  // adverts watched

    static const platform::JsonRecord<UnlockVehicleByAdsData>& JsonMembers();
};

}  // namespace state
