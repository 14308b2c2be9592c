#pragma once

#include <string>

namespace Morvik::Advertisement {

// One platform's ad-unit ids.
struct AdUnitData {
    std::string interstitialId;
    std::string rewardedVideoId;
    std::string bannerId;
    std::string aoaId;  // app-open unit; nothing loads it

    bool operator==(const AdUnitData&) const = default;
};

}  // namespace Morvik::Advertisement
