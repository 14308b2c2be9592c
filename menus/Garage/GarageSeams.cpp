/*
 * Registers one static object as game state's reward hook, passes its items on to
 * GarageViewHandle's static function, and has the upgrade panel install its own hook.
 */
#include "menus/Garage/GarageSeams.h"

#include "menus/Garage/GarageViewHandle.h"
#include "menus/Garage/Upgrade/UpgradeManager.h"

namespace menus {
namespace {

GarageSeams& Seams() {
    // Static storage keeps the address given to the hook valid after Install returns.
    static GarageSeams seams;
    return seams;
}

}  // namespace

void GarageSeams::Install() {
    state::GarageRewardHook::Install(&Seams());
    UpgradeManager::InstallOpenCounterHook();
}

bool GarageSeams::RewardVehicleData(state::BaseVehicleDataSO* item) {
    return GarageViewHandle::RewardVehicleData(item);
}

}  // namespace menus
