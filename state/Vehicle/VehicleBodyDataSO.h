#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/GameUtilities/GameConfig.h"
#include "state/Vehicle/BaseVehicleDataSO.h"
#include "state/Vehicle/UpgradeData.h"
#include "state/Vehicle/UpgradeType.h"

namespace state {

class VehicleColorDataSO;

// A car body: base stats, upgrade tables, colours, and at run time its upgrade record and owned colours.
class VehicleBodyDataSO : public BaseVehicleDataSO {
public:
    std::string ToString() const { return id; }
    // Keeps the asset loaded and resets the run-time fields; the default colour is owned and worn.
    void OnObjectEnabled() override;
    void Unlock() override { isUnlock = true; }

    // Handling and Acceleration give their tables; anything else the speed table.
    const std::vector<int32_t>& GetUpgradeCost(UpgradeType type) const;
    // Base stat plus the bought steps; the default car gains more per step. Callers create the record
    // first: without one the base stat is answered and an error logged.
    int32_t Speed() const;
    int32_t Acceleration() const;
    int32_t Handling() const;
    // The speed with every speed step bought.
    int32_t MaxSpeedUpgrade() const;
    void SetUpUpgradeLevel(std::shared_ptr<UpgradeData> record) { upgradeData = std::move(record); }
    // The record's star level, 1 without a record.
    int32_t BodyLevel() const;
    // The level the upgrade tables' required levels are compared with: at most 2.
    int32_t UpgradeLevel() const;
    // The template key for a star level (clamped to 1..3).
    const std::string& BodyTemplate(int32_t level) const;

    // Run time, reset when the asset loads.
    std::shared_ptr<UpgradeData> upgradeData;                          // the saved record, or none
    bool isDefault = false;                                            // the default car
    std::unordered_set<const VehicleColorDataSO*> currentUnlockColor;  // colours owned for this body
    VehicleColorDataSO* currentColor = nullptr;                        // the colour it wears

    std::array<std::string, core::GameConfig::MAX_LEVEL_UPGRADE> body;  // body template key per star level
    std::string bodyName;                                               // shown on gift cards
    int32_t baseSpeed = 0;                                              // speed before upgrades, km/h
    int32_t baseAcceleration = 0;                                       // acceleration before upgrades
    int32_t baseHandling = 0;                                           // handling before upgrades
    VehicleColorDataSO* defaultColor = nullptr;                         // worn when new
    VehicleColorDataSO* specialColor1 = nullptr;                        // or none
    VehicleColorDataSO* specialColor2 = nullptr;                        // or none
    std::vector<int32_t> upgradeSpeedCost;     // speed steps: cost × 100 + required level
    std::vector<int32_t> upgradeAccCost;       // acceleration steps, same form
    std::vector<int32_t> upgradeHandlingCost;  // handling steps, same form

private:
    // Gain per bought step of a stat: the default car's or any other's.
    int32_t StepGain(int32_t defaultGain, int32_t otherGain) const {
        return isDefault ? defaultGain : otherGain;
    }
    // base + gain × steps, kept in int range; logs when there is no record to read the steps from.
    int32_t Stat(int32_t base, int32_t gain, int32_t UpgradeData::*steps) const;
};

}  // namespace state
