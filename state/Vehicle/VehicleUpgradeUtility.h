#pragma once

#include <cstdint>

namespace state {

// Stat formulas and the stat bars' full scale.
class VehicleUpgradeUtility {
public:
    static constexpr int32_t MAX_SPEED = 304;
    static constexpr int32_t MAX_ACCELERATION = 125;
    static constexpr int32_t MAX_HANDLING = 80;
    // A race car's top speed is Speed() times this.
    static constexpr float KM_PER_HOUR_SPEED_TO_PHYSICS_SPEED = 0.26415095f;

    // Boost force of a car: acc × 65 + 3950.
    static float AccToBoost(int32_t acc);
    // Motor-torque multiplier: (acc − 70) × 0.16 + 8.5.
    static float AccToDiffGearing(int32_t acc);

    // An upgrade table entry holds cost × 100 + the body level the step requires.
    static constexpr int32_t UpgradeEntryCost(int32_t entry) { return entry / 100; }
    static constexpr int32_t UpgradeEntryRequiredLevel(int32_t entry) { return entry % 100; }
};

}  // namespace state
