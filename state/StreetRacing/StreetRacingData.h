#pragma once

#include <cstdint>

#include "platform/json/JsonRecord.h"

namespace state {

// Street-racing progress, saved with the player.
struct StreetRacingData {
    int32_t Level = 0;                 // new street levels started so far
    int64_t TimeUnlockNewLevel = 0;    // packed UTC stamp: when the next new level opens
    bool IsShowTutorial = false;       // the tutorial has been shown
    int64_t NextTimeShowTutorial = 0;  // packed UTC stamp: earliest next open-notice
    float TotalKm = 0.0f;              // kilometres driven in street races
    bool IsLost = false;               // the last street race was not won

    static const platform::JsonRecord<StreetRacingData>& JsonMembers();
};

}  // namespace state
