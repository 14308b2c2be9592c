#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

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

constexpr engine::EnumNames<LevelCompletedStep, 6> kLevelCompletedStepNames(
    {"RankView", "Gift", "Ads", "RewardChest", "UpgradeView", "CheckKey"});

}  // namespace race
