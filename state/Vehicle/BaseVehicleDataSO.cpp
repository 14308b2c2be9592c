/*
 * Clears ownership when the asset is enabled; the base query ignores the body passed.
 */
#include "state/Vehicle/BaseVehicleDataSO.h"

namespace state {

void BaseVehicleDataSO::OnObjectEnabled() {
    core::ResidentDataAsset::OnObjectEnabled();
    isUnlock = false;
}

bool BaseVehicleDataSO::IsUnlock(const VehicleBodyDataSO*) const {
    return isUnlock;
}

}  // namespace state
