#pragma once

#include <string_view>

#include "services/PerformanceTracker/Generate/Feature_UPGRADE.h"

namespace Kestrun::Tracking {

// The "upgrade" events: the upgrade view, bought upgrade steps and the car offer shown in it.
class UPGRADE {
public:
    using FROM = Feature_UPGRADE::FROM;
    using UPGRADE_TYPE = Feature_UPGRADE::UPGRADE_TYPE;
    using UNLOCK_TYPE = Feature_UPGRADE::UNLOCK_TYPE;

    static void _OPEN(FROM from);
    static void _CLOSE(FROM from);
    // A bought step; it has no action_type.
    static void _UP(UPGRADE_TYPE type, std::string_view id, FROM from);
    // The player takes an offered car; type comes from GameConfigOld::ToTrackingUnlockTypeUpgrade.
    static void _SHOW_OFFER(UNLOCK_TYPE type, std::string_view carId, std::string_view id1,
                            std::string_view id2, std::string_view id3);
    // The car offer is shown.
    static void _TRIGGER_OFFER(std::string_view id1, std::string_view id2, std::string_view id3);
};

}  // namespace Kestrun::Tracking
