#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "state/Vehicle/BaseVehicleDataSO.h"

namespace state {

// An LED kit mounted under a car body.
class VehicleLedDataSO : public BaseVehicleDataSO {
public:
    void Unlock() override { isUnlock = true; }

    std::string ledTemplate;                               // name of the LED object template
    engine::Vector3 inGameScale = engine::Vector3::one();  // scale on a race car
    engine::Vector3 garageScale = engine::Vector3::one();  // scale in the garage preview
};

}  // namespace state
