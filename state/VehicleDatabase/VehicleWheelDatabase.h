#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/Spreadsheets/SpreadsheetsDatabase.h"
#include "state/Vehicle/VehicleWheelDataSO.h"
#include "state/VehicleDatabase/RarityPick.h"

namespace state {

// The wheel sets in catalogue order, with the default set.
class VehicleWheelDatabase : public SpreadsheetsDatabase {
public:
    VehicleWheelDataSO* GetDefault() const { return _default; }
    std::span<VehicleWheelDataSO* const> GetDataBase() const { return _database; }
    // The wheel with the id; when there is none, the default if isNotNull, else none.
    VehicleWheelDataSO* GetWheel(std::string_view id, bool isNotNull) const;
    void VerifyData(std::span<const std::string> ownedIds);
    // A locked wheel of the highest rarity among the locked ones, drawn uniformly.
    RewardPick<VehicleWheelDataSO> GetGiftReward() const;
    // Any wheel of the list, drawn uniformly (computer-driven cars); none when the list is empty.
    VehicleWheelDataSO* GetRandomWheel() const;

    VehicleWheelDataSO* _default = nullptr;      // the default wheel set
    std::vector<VehicleWheelDataSO*> _database;  // catalogue order
};

}  // namespace state
