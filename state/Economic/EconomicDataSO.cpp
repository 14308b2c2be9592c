/*
 * Passes each reward question to the database for that kind of item and gives an empty pick when
 * that database is not set. The epic prize is searched for here instead: the player's current car
 * comes first, then the car list in order, and the first fitting special colour ends the search.
 */
#include "state/Economic/EconomicDataSO.h"

#include "state/Garage/PlayerVehicle.h"
#include "state/Vehicle/VehicleBodyDataSO.h"
#include "state/Vehicle/VehicleColorDataSO.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"
#include "state/VehicleDatabase/VehicleColorDatabase.h"
#include "state/VehicleDatabase/VehicleLedDatabase.h"
#include "state/VehicleDatabase/VehicleWheelDatabase.h"

namespace state {

RewardPick<VehicleColorDataSO> EconomicDataSO::GetRewardChest(const VehicleBodyDataSO* currentBody) const {
    return colorData ? colorData->GetRewardChest(currentBody) : RewardPick<VehicleColorDataSO>{};
}

RewardPick<VehicleWheelDataSO> EconomicDataSO::GetGiftReward() const {
    return wheelData ? wheelData->GetGiftReward() : RewardPick<VehicleWheelDataSO>{};
}

RewardPick<VehicleLedDataSO> EconomicDataSO::GetLedReward() {
    return ledData ? ledData->GetRewardLed() : RewardPick<VehicleLedDataSO>{};
}

std::optional<LuckySpinItem> EconomicDataSO::GetEpicItem(std::string_view currentId) {
    if (vehicle)
        if (std::optional<LuckySpinItem> item = GetColorByBody(vehicle->GetGamePlayBody(), currentId))
            return item;
    // Reached when no car is selected or its special colours are owned, missing or already the
    // current prize.
    if (!bodyData) return std::nullopt;
    for (const VehicleBodyDataSO* body : bodyData->GetDataBase())
        if (std::optional<LuckySpinItem> item = GetColorByBody(body, currentId)) return item;
    return std::nullopt;
}

std::optional<LuckySpinItem> EconomicDataSO::GetColorByBody(const VehicleBodyDataSO* body,
                                                            std::string_view currentId) {
    if (!body) return std::nullopt;
    // If specialColor1 is owned and specialColor2 is locked, the second is offered, unless its id
    // equals currentId. The prize carries amount 0, as the colour is named by its id.
    for (const VehicleColorDataSO* color : {body->specialColor1, body->specialColor2})
        if (color && !color->IsUnlock(body) && color->id != currentId)
            return LuckySpinItem{kEpicRate, core::ItemType::luckyEpic, 0, color->id};
    return std::nullopt;
}

}  // namespace state
