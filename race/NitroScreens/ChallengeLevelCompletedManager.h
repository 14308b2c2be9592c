#pragma once

#include <cstdint>

#include "state/NitroBoost/BoostNitroGamePlayData.h"

namespace race {

// The nitro heat's result screen: cash by heat and rank, and the tournament record moved on by the heat.
class ChallengeLevelCompletedManager {
public:
    // What the heat's result did to the tournament.
    struct HeatOutcome {
        bool isPlayerLose = false;      // knocked out in heat 0
        int32_t currentIndexBackup = 0;  // heat index before the update
        bool nextLevel = false;         // the final heat is done: the tournament was won
        bool nextLost = false;          // a continue had already been used
    };

    // Cash for a rank in a heat.
    static int32_t GetReward(int32_t heatIndex, int32_t rank);
    // Moves the saved record on after the player finished the current heat at `rank`.
    static HeatOutcome MoveRecordOn(state::BoostNitroGamePlayData& record, int32_t rank);
};

}  // namespace race
