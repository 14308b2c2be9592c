#include "menus/Garage/GarageSeams.h"

#include "menus/Garage/GarageViewHandle.h"
#include "menus/Garage/Upgrade/UpgradeManager.h"

namespace menus {
namespace {

GarageSeams& Seams() {
    static GarageSeams seams;
    return seams;
}

}  // namespace

void GarageSeams::Install() {
    state::GarageRewardHook::Install(&Seams());
    state::UpgradeOpenCounterHook::Install(&Seams());
}

bool GarageSeams::RewardVehicleData(state::BaseVehicleDataSO* item) {
    return GarageViewHandle::RewardVehicleData(item);
}

void GarageSeams::ResetCurrentOpenViewWithMaxOption() {
    UpgradeManager::SetCurrentOpenViewWithMaxOption(0);
}

}  // namespace menus
