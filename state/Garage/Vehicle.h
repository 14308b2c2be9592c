#pragma once

#include <cstdint>
#include <memory>

#include "state/Vehicle/UpgradeData.h"

namespace state {

class VehicleBodyDataSO;
class VehicleWheelDataSO;
class VehicleColorDataSO;
class VehicleLedDataSO;

// A car as picked: body, wheels, colour and LED kit.
struct Vehicle {
    VehicleBodyDataSO* body = nullptr;
    VehicleWheelDataSO* wheel = nullptr;
    VehicleColorDataSO* color = nullptr;
    VehicleLedDataSO* led = nullptr;
};

// A body's three stats, with its upgrade record when it has one.
struct VehicleProperty {
    int32_t speed = 0;
    int32_t acceleration = 0;
    int32_t handling = 0;
    std::shared_ptr<UpgradeData> upgradeData;  // none: the base stats
};

}  // namespace state
