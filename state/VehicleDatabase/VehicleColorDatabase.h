#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/Spreadsheets/SpreadsheetsDatabase.h"
#include "state/Vehicle/VehicleColorDataSO.h"
#include "state/VehicleDatabase/IGetColorDataSO.h"
#include "state/VehicleDatabase/RarityPick.h"

namespace state {

class GamePlayDataSO;

// The body colours in catalogue order, with the default colour.
class VehicleColorDatabase : public SpreadsheetsDatabase, public IGetColorDataSO {
public:
    VehicleColorDataSO* GetDefault() const { return _default; }
    std::span<VehicleColorDataSO* const> GetDataBase() const { return _database; }
    VehicleColorDataSO* GetColor(std::string_view id, bool isNotNull) const override;
    // Marks the colours of the owned ids as owned for all cars.
    void VerifyData(std::span<const std::string> ownedIds);
    // A chest colour for the body: among the plain colours it does not own, one of the highest rarity
    // drawn uniformly; first reward while no body owns a plain colour.
    RewardPick<VehicleColorDataSO> GetRewardChest(const VehicleBodyDataSO* body) const;

    VehicleColorDataSO* _default = nullptr;      // the default colour
    GamePlayDataSO* gamePlayData = nullptr;      // the ownership archive
    std::vector<VehicleColorDataSO*> _database;  // catalogue order
};

}  // namespace state
