/*
 * Works out a car body's stats and levels from its base values and the upgrade record attached
 * through SetUpUpgradeLevel. Enabling the asset drops that record, so it must be attached again
 * before stats are read. Each stat getter gives Stat its base, a gain chosen by isDefault and a
 * pointer to the step field to read.
 */
#include "state/Vehicle/VehicleBodyDataSO.h"

#include <algorithm>
#include <limits>

#include "engine/log/Debug.h"

namespace state {
namespace {

int32_t ClampToInt(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

void VehicleBodyDataSO::OnObjectEnabled() {
    BaseVehicleDataSO::OnObjectEnabled();
    upgradeData.reset();
    isDefault = false;
    currentUnlockColor.clear();
    // Without a default colour the set stays empty, so null never counts as an owned colour here.
    if (defaultColor) currentUnlockColor.insert(defaultColor);
    currentColor = defaultColor;
}

const std::vector<int32_t>& VehicleBodyDataSO::GetUpgradeCost(UpgradeType type) const {
    switch (type) {
        case UpgradeType::Handling:
            return upgradeHandlingCost;
        case UpgradeType::Acceleration:
            return upgradeAccCost;
        default:
            return upgradeSpeedCost;
    }
}

int32_t VehicleBodyDataSO::Stat(int32_t base, int32_t gain, int32_t UpgradeData::*steps) const {
    if (!upgradeData) {
        engine::Debug::LogError("Stats of " + id + " asked without an upgrade record", this);
        return base;
    }
    // Computed in 64 bits so the product cannot overflow before the clamp. Base 100, gain 4 and 3
    // steps give 112.
    return ClampToInt(int64_t{base} + int64_t{gain} * (*upgradeData).*steps);
}

int32_t VehicleBodyDataSO::Speed() const {
    return Stat(baseSpeed, StepGain(4, 3), &UpgradeData::maxSpeedLevel);
}

int32_t VehicleBodyDataSO::Acceleration() const {
    return Stat(baseAcceleration, StepGain(6, 4), &UpgradeData::accelerationLevel);
}

int32_t VehicleBodyDataSO::Handling() const {
    return Stat(baseHandling, StepGain(2, 1), &UpgradeData::handlingLevel);
}

int32_t VehicleBodyDataSO::MaxSpeedUpgrade() const {
    // Each table entry is one step, so the table's size stands for the full step count.
    return ClampToInt(int64_t{baseSpeed} +
                      int64_t{StepGain(4, 3)} * static_cast<int64_t>(upgradeSpeedCost.size()));
}

int32_t VehicleBodyDataSO::BodyLevel() const {
    return upgradeData ? upgradeData->bodyLevel : 1;
}

int32_t VehicleBodyDataSO::UpgradeLevel() const {
    // Star level 3 answers 2, while 1 and 2 pass unchanged.
    return upgradeData ? std::min(upgradeData->bodyLevel, 2) : 1;
}

const std::string& VehicleBodyDataSO::BodyTemplate(int32_t level) const {
    return body[static_cast<size_t>(std::clamp(level, 1, core::GameConfig::MAX_LEVEL_UPGRADE) - 1)];
}

}  // namespace state
