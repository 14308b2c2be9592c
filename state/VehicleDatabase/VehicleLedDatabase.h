#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameUtilities/ResidentDataAsset.h"
#include "state/Vehicle/VehicleLedDataSO.h"
#include "state/VehicleDatabase/RarityPick.h"

namespace state {

// The LED kits in catalogue order, with the default kit.
class VehicleLedDatabase : public core::ResidentDataAsset {
public:
    VehicleLedDataSO* GetDefault() const { return defaultLed; }
    std::span<VehicleLedDataSO* const> GetDataBase() const { return database; }
    // The kit with the id; when there is none, the default if isNotNull, else none.
    VehicleLedDataSO* GetLed(std::string_view id, bool isNotNull) const;
    void VerifyData(std::span<const std::string> ownedIds);
    // A locked kit of the highest rarity among the locked ones, drawn uniformly.
    RewardPick<VehicleLedDataSO> GetRewardLed() const;
    // For computer-driven cars: a kit of the list drawn uniformly when a draw in [0, 1] is above 0.8,
    // else the default kit; none when the list is empty.
    VehicleLedDataSO* GetRandomLed() const;

    VehicleLedDataSO* defaultLed = nullptr;   // the default kit
    std::vector<VehicleLedDataSO*> database;  // catalogue order
};

}  // namespace state
