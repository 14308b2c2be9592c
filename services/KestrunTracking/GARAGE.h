#pragma once

#include <string_view>

#include "services/PerformanceTracker/Generate/Feature_GARAGE.h"

namespace Kestrun::Tracking {

// The "garage" events: visits, tabs, item selection and unlocks, the upgrade and level-up buttons.
class GARAGE {
public:
    using TAB_NAME = Feature_GARAGE::TAB_NAME;
    using ITEM_TYPE = Feature_GARAGE::ITEM_TYPE;
    using UNLOCK_TYPE = Feature_GARAGE::UNLOCK_TYPE;

    static void _OPEN();
    static void _CLICK_UPGRADE_BUTTON();
    static void _CHANGE_TAB(TAB_NAME tab);
    static void _SELECT_ITEM(ITEM_TYPE type, std::string_view id);
    // unlockType comes from GameConfigOld::ToTrackingUnlockType.
    static void _UNLOCK_ITEM(ITEM_TYPE type, std::string_view id, UNLOCK_TYPE unlockType);
    static void _CLICK_LEVEL_UP(bool isUpgrade);
    // duration: real seconds since the garage opened.
    static void _CLOSE(float duration);
};

}  // namespace Kestrun::Tracking
