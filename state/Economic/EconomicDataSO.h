#pragma once

#include "core/GameUtilities/ResidentDataAsset.h"

namespace state {

class VehicleBodyDatabase;
class VehicleWheelDatabase;
class VehicleColorDatabase;
class VehicleLedDatabase;
class PlayerVehicle;

// The catalogue databases of the economy, bundled for the reward pickers and the ownership archive.
class EconomicDataSO : public core::ResidentDataAsset {
public:
    VehicleBodyDatabase* bodyData = nullptr;    // car bodies
    VehicleWheelDatabase* wheelData = nullptr;  // wheel sets
    VehicleColorDatabase* colorData = nullptr;  // body colours
    VehicleLedDatabase* ledData = nullptr;      // LED kits
    PlayerVehicle* vehicle = nullptr;           // the player's selection
};

}  // namespace state
