/*
 * Looks colours up by id, restores ownership from saved ids and draws chest colours, joining the
 * shared rarity pick with the player's archive.
 */
#include "state/VehicleDatabase/VehicleColorDatabase.h"

#include "state/GamePlay/GamePlayDataSO.h"
#include "state/VehicleDatabase/VehicleEntryLookup.h"

namespace state {

VehicleColorDataSO* VehicleColorDatabase::GetColor(std::string_view id, bool isNotNull) const {
    VehicleColorDataSO* found = FindById(GetDataBase(), id);
    return found || !isNotNull ? found : _default;
}

RewardPick<VehicleColorDataSO> VehicleColorDatabase::GetRewardChest(const VehicleBodyDataSO* body) const {
    RewardPick<VehicleColorDataSO> pick;
    // Ownership is tested for this body, so a colour owned only on another body can still be
    // drawn.
    pick.item = PickByRarity(GetDataBase(), [body](const VehicleColorDataSO& color) {
        return !color.isSpecial && !color.IsUnlock(body);
    });
    const VehicleArchivedData* archive = gamePlayData ? gamePlayData->Vehicle() : nullptr;
    // Set even when no colour was drawn, so check item first.
    pick.isFirstReward = !archive || archive->IsFirstRewardColor();
    return pick;
}

void VehicleColorDatabase::VerifyData(std::span<const std::string> ownedIds) {
    UnlockOwned(GetDataBase(), ownedIds);
}

}  // namespace state
