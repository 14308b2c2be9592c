#pragma once

#include "state/Seams/GarageRewardHook.h"

namespace menus {

// What game state asks of the garage, answered whether or not the garage screen exists: the pending
// reward item, and the upgrade panel's open counter.
class GarageSeams : public state::IGarageReward {
public:
    static void Install();
    static void Uninstall();

    bool RewardVehicleData(state::BaseVehicleDataSO* item) override;
};

}  // namespace menus
