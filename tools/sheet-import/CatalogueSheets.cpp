#include "CatalogueSheets.h"

#include "EntryType.h"
#include "services/KestrunTracking/VehicleUnlockType.h"
#include "state/VehicleDatabase/VehicleCatalogueLoader.h"

namespace sheetimport {
namespace {

using state::VehicleCatalogueLoader;

constexpr const char* kEntryList = "database";  // the catalogue file's list of entries

const CellType kText{CellKind::String, {}};
const CellType kInt{CellKind::Int, {}};
const CellType kFloat{CellKind::Float, {}};
const CellType kBool{CellKind::Bool, {}};

CellType UnlockType() {
    using Kestrun::Tracking::VehicleUnlockType;
    CellType type{CellKind::Enum, {}};
    for (int32_t value = 0; value <= static_cast<int32_t>(VehicleUnlockType::ADS); ++value)
        type.enumNames.emplace_back(
            Kestrun::Tracking::kVehicleUnlockTypeNames.NameOf(VehicleUnlockType(value)));
    return type;
}

// The members every catalogue entry has, then its own.
std::vector<EntryField> WithBase(std::vector<EntryField> own) {
    std::vector<EntryField> fields = {
        {"id", kText},        {"graphic", kText}, {"levelUnlock", kInt}, {"unlockType", UnlockType()},
        {"unlockCost", kInt}, {"rarity", kInt},
    };
    fields.insert(fields.end(), own.begin(), own.end());
    return fields;
}

const EntryType& Body() {
    static const EntryType type("VehicleBodyDataSO", WithBase({{"body", kText, true},
                                                               {"bodyName", kText},
                                                               {"baseSpeed", kInt},
                                                               {"baseAcceleration", kInt},
                                                               {"baseHandling", kInt},
                                                               {"defaultColor", kText},
                                                               {"specialColor1", kText},
                                                               {"specialColor2", kText},
                                                               {"upgradeSpeedCost", kInt, true},
                                                               {"upgradeAccCost", kInt, true},
                                                               {"upgradeHandlingCost", kInt, true}}));
    return type;
}

const EntryType& Color() {
    static const EntryType type("VehicleColorDataSO", WithBase({{"colorName", kText},
                                                                {"isSpecial", kBool},
                                                                {"color", kText},
                                                                {"rimColor", kText},
                                                                {"smoothness", kFloat},
                                                                {"rimPower", kFloat},
                                                                {"decal", kText}}));
    return type;
}

const EntryType& Wheel() {
    static const EntryType type("VehicleWheelDataSO", WithBase({{"wheelGraphic", kText}}));
    return type;
}

}  // namespace

std::vector<SheetContainer> CatalogueSheets::All() {
    // Bodies hold lists (one element per line of a cell), which only the plain export reads.
    return {
        {"VehicleBodyDatabase", VehicleCatalogueLoader::kBodyFile, {{kEntryList, {"0", false}, &Body()}}},
        {"VehicleColorDatabase", VehicleCatalogueLoader::kColorFile, {{kEntryList, {"1", true}, &Color()}}},
        {"VehicleWheelDatabase", VehicleCatalogueLoader::kWheelFile, {{kEntryList, {"2", true}, &Wheel()}}},
    };
}

std::optional<SheetContainer> CatalogueSheets::Named(std::string_view name) {
    for (SheetContainer& container : All())
        if (container.name == name) return std::move(container);
    return std::nullopt;
}

}  // namespace sheetimport
