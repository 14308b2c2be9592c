/*
 * Builds the settings in layers: built-in values, then the file's top-level members, then its unit
 * defaults, then each unit's own entry. A member left out keeps the value from the layer below.
 * The merging is finished when Read returns, so For merely picks an entry.
 */
#include "platform/adnetwork_b/LocalAdmobSettings.h"

#include "platform/DataFolders.h"
#include "platform/json/SettingsFile.h"

namespace platform {
namespace {

// Members present in `object` replace those of `unit`.
void ReadUnit(const SettingsFile& document, const Json& object, LocalAdmobUnitSettings& unit) {
    document.Read(object, "fill", unit.fill);
    document.Read(object, "minDelay", unit.minDelay);
    document.Read(object, "maxDelay", unit.maxDelay);
    document.Read(object, "minEcpm", unit.minEcpm);
    document.Read(object, "maxEcpm", unit.maxEcpm);
    document.Read(object, "adSourceName", unit.adSourceName);
}

}  // namespace

// The reference points into this object, so it must not be kept beyond the settings' lifetime.
const LocalAdmobUnitSettings& LocalAdmobSettings::For(std::string_view adUnitId) const {
    const auto it = units.find(adUnitId);
    return it == units.end() ? defaults : it->second;
}

LocalAdmobSettings LocalAdmobSettings::Read(const std::filesystem::path& file) {
    LocalAdmobSettings settings;
    const std::optional<SettingsFile> document = SettingsFile::Load(file, "Ad network B");
    if (!document) return settings;
    const Json& root = document->Root();
    document->Read("initializeDelay", settings.initializeDelay);
    document->Read("consentRequired", settings.consentRequired);
    document->Read("consentDelay", settings.consentDelay);
    document->Read("formDelay", settings.formDelay);
    document->Read("showDelay", settings.showDelay);
    document->Read("closeDelay", settings.closeDelay);
    document->Read("retryDelay", settings.retryDelay);
    document->Read("seed", settings.seed);
    document->Read("adapters", settings.adapters);
    // Has to come before the units, because each entry starts as a copy of these defaults and
    // would not see a later change.
    if (const Json* defaults = document->Object(root, "defaults"))
        ReadUnit(*document, *defaults, settings.defaults);
    if (const Json* units = document->Object(root, "units")) {
        for (const auto& [id, unit] : units->items()) {
            // If the defaults give fill 0.5 and maxEcpm 4 and the unit names just fill 1, the
            // entry ends up with fill 1 and maxEcpm 4.
            LocalAdmobUnitSettings entry = settings.defaults;
            ReadUnit(*document, unit, entry);
            settings.units[id] = std::move(entry);
        }
    }
    return settings;
}

std::filesystem::path LocalAdmobSettings::DefaultFile() {
    return DataFolders::ContentPath() / "ads" / "adnetwork_b.json";
}

}  // namespace platform
