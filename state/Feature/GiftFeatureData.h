#pragma once

#include <cstdint>

#include "platform/json/JsonRecord.h"

namespace state {

// Settings and state of the progress gift.
struct GiftFeatureData {
    int32_t levelUnlock = 7;           // the gift step runs only above this level
    int32_t bonusLevelCount = 2;       // gift fills that still use the bonus value
    float bonusValueReward = 0.5f;     // fill per race while bonusLevelCount is above 0
    float normalValueReward = 0.2f;    // kept as saved
    bool needShowTutorial = false;     // the wheel tutorial is due on the home screen

    static const platform::JsonRecord<GiftFeatureData>& JsonMembers();
};

}  // namespace state
