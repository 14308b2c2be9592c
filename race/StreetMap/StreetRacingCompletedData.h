#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "race/GamePlay/IHandleCompletedRacing.h"

namespace race {

// What the street logic hands to the street result popup.
struct StreetRacingCompletedData {
    engine::Ref<IHandleCompletedRacing> handleCompletedRacing;  // the race director
    float distanceTraveled = 0.0f;                              // metres the player travelled
    int32_t cashCollect = 0;                                    // coins collected
    int32_t crashTime = 0;                                      // crashes (health at 0)
    int32_t timeUpTime = 0;                                     // time-outs
    bool isWin = false;                                         // health and time left at the end
    bool lostByCrash = false;                                   // no health left at the end
    bool isReplay = false;                                      // the race repeated today's level
};

}  // namespace race
