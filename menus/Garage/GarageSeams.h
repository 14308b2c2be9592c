#pragma once

#include "state/Seams/GarageRewardHook.h"

namespace menus {

// What game state asks of the garage, answered whether or not the garage screen exists: the pending
// reward item, and (through the upgrade panel) the zeroing of its open counter when the race body changes.
class GarageSeams : public state::IGarageReward {
public:
    static void Install();

    bool RewardVehicleData(state::BaseVehicleDataSO* item) override;
};

}  // namespace menus
