#pragma once

#include <optional>
#include <vector>

#include "state/NitroBoost/BotInfo2.h"

namespace race {

class GamePlayManager;

// What the nitro tournament's lose popup opens with. Without `aiInfo` it is the home screen's offer to
// resume an interrupted tournament; with it, the popup was opened from a lost heat.
struct PopupLoseNitroData {
    GamePlayManager* manager = nullptr;
    int currentIndexBackup = 0;  // heat to return to
    std::optional<std::vector<state::BotInfo2>> aiInfo;
};

}  // namespace race
