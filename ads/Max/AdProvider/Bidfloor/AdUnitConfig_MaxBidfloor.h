#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/Max/AdProvider/Bidfloor/AdUnitLoadIntervalConfig.h"

namespace Morvik::Advertisement::Max::Bidfloor {

// The ids and load timing of one format: a main unit, bid-floor units tried in order, a backup unit.
class AdUnitConfig_MaxBidfloor {
public:
    std::string MainId;                                // main tier
    AdUnitLoadIntervalConfig MainIdLoadInterval{6, 7};  // retry exponents of the main tier
    std::vector<std::string> BfIds;                    // bid-floor tier, in the order tried
    AdUnitLoadIntervalConfig BfIdsLoadInterval{6, 7};   // retry exponents of the bid-floor tier
    int32_t AdsCacheSize = 1;                          // ready bid-floor adverts that stop main and bid-floor loading
    std::string BackUpId;                              // backup tier, always kept loaded
    AdUnitLoadIntervalConfig BackUpIdLoadInterval{0, 6};  // retry exponents of the backup tier

    // Main, every bid-floor id, backup.
    std::vector<std::string> AllIds() const;

    // Each replaces its field with the value read from the JSON text and answers true; a text that
    // does not read (bad JSON, null, wrong types) leaves the field as it was and answers false.
    // An interval object replaces the whole record: members it leaves out take the record defaults.
    bool ParseMainIdLoadInterval(std::string_view json);
    bool ParseBfIds(std::string_view json);
    bool ParseBfIdsLoadInterval(std::string_view json);
    bool ParseBackUpIdLoadInterval(std::string_view json);

    bool operator==(const AdUnitConfig_MaxBidfloor&) const = default;

private:
    static bool ParseInterval(std::string_view json, AdUnitLoadIntervalConfig& target);
};

}  // namespace Morvik::Advertisement::Max::Bidfloor
