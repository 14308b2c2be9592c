#pragma once

namespace state {

class VehicleLedDataSO;

// Unlocks an LED kit and shows it in the garage.
class IUnlockLed {
public:
    virtual ~IUnlockLed() = default;
    // True only when the kit was newly unlocked.
    virtual bool UnlockLed(VehicleLedDataSO* led) = 0;
};

}  // namespace state
