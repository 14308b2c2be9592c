#pragma once

#include <cstdint>

namespace race {

// The steps of the end-of-race chain, in the order a mode logic lists them.
enum class LevelCompletedStep : int32_t {
    RankView = 0,
    Gift = 1,
    Ads = 2,
    RewardChest = 3,
    UpgradeView = 4,
    CheckKey = 5
};

}  // namespace race
