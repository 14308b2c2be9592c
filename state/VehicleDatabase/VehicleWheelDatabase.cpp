/*
 * Serves lookups, unlocking, rewards and random picks from one list of wheels, handing out the
 * stored pointers themselves.
 */
#include "state/VehicleDatabase/VehicleWheelDatabase.h"

#include "state/VehicleDatabase/VehicleEntryLookup.h"

namespace state {

VehicleWheelDataSO* VehicleWheelDatabase::GetWheel(std::string_view id, bool isNotNull) const {
    VehicleWheelDataSO* found = FindById(GetDataBase(), id);
    // Even with isNotNull the result is null while _default is unset.
    return found || !isNotNull ? found : _default;
}

void VehicleWheelDatabase::VerifyData(std::span<const std::string> ownedIds) {
    UnlockOwned(GetDataBase(), ownedIds);
}

RewardPick<VehicleWheelDataSO> VehicleWheelDatabase::GetGiftReward() const {
    // Only locked wheels enter the draw, while ExactlyOneOwned receives the whole list.
    return {PickByRarity(GetDataBase(), [](const VehicleWheelDataSO& wheel) { return !wheel.isUnlock; }),
            ExactlyOneOwned(GetDataBase())};
}

VehicleWheelDataSO* VehicleWheelDatabase::GetRandomWheel() const {
    if (_database.empty()) return nullptr;
    return _database[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(_database.size())))];
}

}  // namespace state
