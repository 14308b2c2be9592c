#pragma once

#include "state/Vehicle/BaseVehicleDataSO.h"

namespace menus {

class ButtonVehicleOption;

// What an item cell tells its panel.
class IButtonVehicleClick {
public:
    virtual ~IButtonVehicleClick() = default;
    // The cell's item became owned, paid or watched for.
    virtual void OnUnlock(state::BaseVehicleDataSO* item, state::VehicleUnlockType unlockType) = 0;
    // The cell was tapped.
    virtual void OnClick(state::BaseVehicleDataSO* item, ButtonVehicleOption* cell) = 0;
};

}  // namespace menus
