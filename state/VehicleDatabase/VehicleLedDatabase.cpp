/*
 * Serves lookups, unlocking, rewards and random picks from one list of kits, handing out the
 * stored pointers themselves.
 */
#include "state/VehicleDatabase/VehicleLedDatabase.h"

#include "state/VehicleDatabase/VehicleEntryLookup.h"

namespace state {

VehicleLedDataSO* VehicleLedDatabase::GetLed(std::string_view id, bool isNotNull) const {
    VehicleLedDataSO* found = FindById(GetDataBase(), id);
    // Even with isNotNull the result is null while defaultLed is unset.
    return found || !isNotNull ? found : defaultLed;
}

void VehicleLedDatabase::VerifyData(std::span<const std::string> ownedIds) {
    UnlockOwned(GetDataBase(), ownedIds);
}

RewardPick<VehicleLedDataSO> VehicleLedDatabase::GetRewardLed() const {
    return {PickByRarity(GetDataBase(), [](const VehicleLedDataSO& led) { return !led.isUnlock; }),
            ExactlyOneOwned(GetDataBase())};
}

VehicleLedDataSO* VehicleLedDatabase::GetRandomLed() const {
    // Checked before the draw, so an empty list gives null even when defaultLed is set.
    if (database.empty()) return nullptr;
    if (engine::Random::value() <= 0.8f) return defaultLed;
    return database[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(database.size())))];
}

}  // namespace state
