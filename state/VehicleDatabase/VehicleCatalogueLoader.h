#pragma once

#include <filesystem>

namespace state {

class VehicleBodyDatabase;
class VehicleColorDatabase;
class VehicleWheelDatabase;
class VehicleLedDatabase;

// The four catalogue databases as loaded.
struct VehicleCatalogue {
    VehicleBodyDatabase* body = nullptr;
    VehicleColorDatabase* color = nullptr;
    VehicleWheelDatabase* wheel = nullptr;
    VehicleLedDatabase* led = nullptr;
};

// Builds the catalogue from one JSON file per database in a folder. Every entry and database is
// registered by name in the asset database (entries under their ids). Bad entries are logged with
// their file and index and skipped; a file that cannot be read gives an empty database.
class VehicleCatalogueLoader {
public:
    static constexpr const char* kBodyFile = "VehicleBodyDatabase.json";
    static constexpr const char* kColorFile = "VehicleColorDatabase.json";
    static constexpr const char* kWheelFile = "VehicleWheelDatabase.json";
    static constexpr const char* kLedFile = "VehicleLedDatabase.json";

    static VehicleCatalogue Load(const std::filesystem::path& folder);
    // content/vehicles
    static std::filesystem::path DefaultFolder();
};

}  // namespace state
