#include "state/VehicleDatabase/VehicleColorDatabase.h"

#include "state/VehicleDatabase/VehicleEntryLookup.h"

namespace state {

VehicleColorDataSO* VehicleColorDatabase::GetColor(std::string_view id, bool isNotNull) const {
    VehicleColorDataSO* found = FindById(GetDataBase(), id);
    return found || !isNotNull ? found : _default;
}

void VehicleColorDatabase::VerifyData(std::span<const std::string> ownedIds) {
    UnlockOwned(GetDataBase(), ownedIds);
}

}  // namespace state
