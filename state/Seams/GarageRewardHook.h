#pragma once

#include "engine/core/Hook.h"

namespace state {

class BaseVehicleDataSO;

// The garage screen's pending reward item, revealed at its next activation or refocus.
class IGarageReward {
public:
    virtual ~IGarageReward() = default;
    // Keeps the item as the pending reward; answers whether the garage is on screen.
    virtual bool RewardVehicleData(BaseVehicleDataSO* item) = 0;
};
using GarageRewardHook = engine::Hook<IGarageReward>;

}  // namespace state
