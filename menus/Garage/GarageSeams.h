#pragma once

#include "state/Seams/GarageRewardHook.h"
#include "state/Seams/UpgradeOpenCounterHook.h"

namespace menus {

// What game state asks of the garage, answered whether or not the garage screen exists.
class GarageSeams : public state::IGarageReward, public state::IUpgradeOpenCounter {
public:
    static void Install();
    static void Uninstall();

    bool RewardVehicleData(state::BaseVehicleDataSO* item) override;
    void ResetCurrentOpenViewWithMaxOption() override;
};

}  // namespace menus
