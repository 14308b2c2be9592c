#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "services/KestrunTracking/VehicleUnlockType.h"
#include "services/PerformanceTracker/Generate/Feature_GARAGE.h"
#include "services/PerformanceTracker/Generate/Feature_UPGRADE.h"

namespace Kestrun::Tracking {

// The game's static configuration used by its analytics: race-rank suffixes, the highest body level and
// the unlock types of the garage and upgrade events.
class GameConfigOld {
public:
    // Ordinal suffix of ranks 1 to 8, at rank - 1.
    static constexpr std::array<std::string_view, 8> RankStringExtra = {"st", "nd", "rd", "th",
                                                                        "th", "th", "th", "th"};
    static constexpr int32_t MAX_LEVEL_UPGRADE = 3;  // the highest body level of a car

    // The suffix of a rank; "th" for a rank outside 1 to 8.
    static constexpr std::string_view RankSuffix(int32_t rank) {
        if (rank < 1 || rank > static_cast<int32_t>(RankStringExtra.size())) return "th";
        return RankStringExtra[static_cast<size_t>(rank - 1)];
    }

    // Cash and adverts have members of their own; every other way of unlocking sends no unlock type.
    static constexpr Feature_GARAGE::UNLOCK_TYPE ToTrackingUnlockType(VehicleUnlockType unlockType) {
        switch (unlockType) {
            case VehicleUnlockType::CASH:
                return Feature_GARAGE::UNLOCK_TYPE::_cash;
            case VehicleUnlockType::ADS:
                return Feature_GARAGE::UNLOCK_TYPE::_ads;
            default:
                return Feature_GARAGE::UNLOCK_TYPE::NONE;
        }
    }
    // The same for the upgrade event, whose members are numbered the other way round.
    static constexpr Feature_UPGRADE::UNLOCK_TYPE ToTrackingUnlockTypeUpgrade(VehicleUnlockType unlockType) {
        switch (unlockType) {
            case VehicleUnlockType::CASH:
                return Feature_UPGRADE::UNLOCK_TYPE::_cash;
            case VehicleUnlockType::ADS:
                return Feature_UPGRADE::UNLOCK_TYPE::_ads;
            default:
                return Feature_UPGRADE::UNLOCK_TYPE::NONE;
        }
    }
};

}  // namespace Kestrun::Tracking
