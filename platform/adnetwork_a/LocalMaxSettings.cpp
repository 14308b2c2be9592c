/*
 * Turns the JSON settings into one complete record per ad-unit id, so a lookup never has to merge
 * anything. Values are layered: the built-in member initialisers come first, then the file's
 * defaults, then the id's own entry. For then picks either the id's record or the shared defaults.
 */
#include "platform/adnetwork_a/LocalMaxSettings.h"

#include "platform/DataFolders.h"
#include "platform/json/SettingsFile.h"

namespace platform {
namespace {

// Members present in `object` replace those of `unit`.
void ReadUnit(const SettingsFile& document, const Json& object, LocalAdUnitSettings& unit) {
    document.Read(object, "fill", unit.fill);
    document.Read(object, "minDelay", unit.minDelay);
    document.Read(object, "maxDelay", unit.maxDelay);
    document.Read(object, "minEcpm", unit.minEcpm);
    document.Read(object, "maxEcpm", unit.maxEcpm);
    document.Read(object, "networkName", unit.networkName);
    document.Read(object, "networkPlacement", unit.networkPlacement);
}

}  // namespace

// Returns a reference into this object, so it must not outlive the settings. The map's transparent
// comparator lets the view be looked up without building a string.
const LocalAdUnitSettings& LocalMaxSettings::For(std::string_view adUnitId) const {
    const auto it = units.find(adUnitId);
    return it == units.end() ? defaults : it->second;
}

LocalMaxSettings LocalMaxSettings::Read(const std::filesystem::path& file) {
    LocalMaxSettings settings;
    const std::optional<SettingsFile> document = SettingsFile::Load(file, "Ad network A");
    if (!document) return settings;
    const Json& root = document->Root();
    document->Read("initializeDelay", settings.initializeDelay);
    document->Read("showDelay", settings.showDelay);
    document->Read("closeDelay", settings.closeDelay);
    document->Read("seed", settings.seed);
    // Must come before the units, which start as copies of these defaults.
    if (const Json* defaults = document->Object(root, "defaults"))
        ReadUnit(*document, *defaults, settings.defaults);
    if (const Json* units = document->Object(root, "units")) {
        for (const auto& [id, unit] : units->items()) {
            // With a default fill of 0.5 in the file, a unit that gives only minEcpm keeps 0.5,
            // not the built-in 0.9.
            LocalAdUnitSettings entry = settings.defaults;
            ReadUnit(*document, unit, entry);
            settings.units[id] = std::move(entry);
        }
    }
    return settings;
}

std::filesystem::path LocalMaxSettings::DefaultFile() {
    return DataFolders::ContentPath() / "ads" / "adnetwork_a.json";
}

}  // namespace platform
