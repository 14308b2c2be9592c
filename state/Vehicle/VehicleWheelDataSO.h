#pragma once

#include <string>

#include "state/Vehicle/BaseVehicleDataSO.h"

namespace state {

// A wheel set.
class VehicleWheelDataSO : public BaseVehicleDataSO {
public:
    void Unlock() override { isUnlock = true; }

    std::string wheelGraphic;  // name of the wheel mesh
};

}  // namespace state
