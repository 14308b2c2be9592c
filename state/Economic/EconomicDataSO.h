#pragma once

#include <optional>
#include <string_view>

#include "core/GameUtilities/ResidentDataAsset.h"
#include "state/Economic/IGetLuckyDataEpic.h"
#include "state/Economic/IGetRewardLed.h"
#include "state/VehicleDatabase/RarityPick.h"

namespace state {

class DailyBonusConfig;
class VehicleBodyDataSO;
class VehicleBodyDatabase;
class VehicleColorDataSO;
class VehicleWheelDataSO;
class VehicleWheelDatabase;
class VehicleColorDatabase;
class VehicleLedDatabase;
class PlayerVehicle;

// The catalogue databases of the economy, bundled for the reward pickers and the ownership archive.
class EconomicDataSO : public core::ResidentDataAsset, public IGetRewardLed, public IGetLuckyDataEpic {
public:
    static constexpr float kEpicRate = 0.03f;  // the lucky wheel's chance of the epic prize

    // The chest's colour for the body.
    RewardPick<VehicleColorDataSO> GetRewardChest(const VehicleBodyDataSO* currentBody) const;
    // The gift's wheel.
    RewardPick<VehicleWheelDataSO> GetGiftReward() const;
    RewardPick<VehicleLedDataSO> GetLedReward() override;
    // The first special colour of the race car, then of each car in list order, that it does not own and
    // that is not the current prize.
    std::optional<LuckySpinItem> GetEpicItem(std::string_view currentId) override;
    // The body's first, else second special colour that exists, is not owned for it and is not the
    // current prize.
    static std::optional<LuckySpinItem> GetColorByBody(const VehicleBodyDataSO* body,
                                                       std::string_view currentId);

    VehicleBodyDatabase* bodyData = nullptr;       // car bodies
    VehicleWheelDatabase* wheelData = nullptr;     // wheel sets
    VehicleColorDatabase* colorData = nullptr;     // body colours
    VehicleLedDatabase* ledData = nullptr;         // LED kits
    DailyBonusConfig* dailyBonusConfig = nullptr;  // the daily bonus rules
    PlayerVehicle* vehicle = nullptr;              // the player's selection
};

}  // namespace state
