#pragma once

#include "state/Seams/GarageRewardHook.h"
#include "state/Seams/UpgradeOpenCounterHook.h"

namespace menus {

// What game state asks of the garage, answered whether or not the garage screen exists: the pending
// reward item, and the zeroing of the upgrade panel's open counter when the race body changes.
class GarageSeams : public state::IGarageReward, public state::IUpgradeOpenCounter {
public:
    static void Install();

    bool RewardVehicleData(state::BaseVehicleDataSO* item) override;
    void ResetCurrentOpenViewWithMaxOption() override;
};

}  // namespace menus
