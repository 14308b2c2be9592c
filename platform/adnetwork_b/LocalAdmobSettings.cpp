#include "platform/adnetwork_b/LocalAdmobSettings.h"

#include "engine/log/Debug.h"
#include "platform/DataFolders.h"
#include "platform/files/TextFiles.h"
#include "platform/json/JsonText.h"

namespace platform {
namespace {

// Members present in `object` replace those of `unit`.
void ReadUnit(const Json& object, LocalAdmobUnitSettings& unit) {
    JsonText::Read(object, "fill", unit.fill);
    JsonText::Read(object, "minDelay", unit.minDelay);
    JsonText::Read(object, "maxDelay", unit.maxDelay);
    JsonText::Read(object, "minEcpm", unit.minEcpm);
    JsonText::Read(object, "maxEcpm", unit.maxEcpm);
    JsonText::Read(object, "adSourceName", unit.adSourceName);
}

}  // namespace

const LocalAdmobUnitSettings& LocalAdmobSettings::For(std::string_view adUnitId) const {
    const auto it = units.find(adUnitId);
    return it == units.end() ? defaults : it->second;
}

LocalAdmobSettings LocalAdmobSettings::Read(const std::filesystem::path& file) {
    LocalAdmobSettings settings;
    const auto text = TextFiles::Read(file);
    if (!text) {
        engine::Debug::LogError("Ad network B: cannot read " + file.string() + ", using defaults");
        return settings;
    }
    const JsonParseResult parsed = JsonText::Parse(*text);
    if (!parsed.ok() || !parsed.value->is_object()) {
        engine::Debug::LogError("Ad network B: " + file.string() + " is not a JSON object, using defaults");
        return settings;
    }
    const Json& root = *parsed.value;
    JsonText::Read(root, "initializeDelay", settings.initializeDelay);
    JsonText::Read(root, "consentRequired", settings.consentRequired);
    JsonText::Read(root, "consentDelay", settings.consentDelay);
    JsonText::Read(root, "formDelay", settings.formDelay);
    JsonText::Read(root, "showDelay", settings.showDelay);
    JsonText::Read(root, "closeDelay", settings.closeDelay);
    JsonText::Read(root, "retryDelay", settings.retryDelay);
    JsonText::Read(root, "seed", settings.seed);
    JsonText::Read(root, "adapters", settings.adapters);
    if (const Json* defaults = JsonText::Member(root, "defaults")) ReadUnit(*defaults, settings.defaults);
    if (const Json* units = JsonText::Member(root, "units"); units && units->is_object()) {
        for (const auto& [id, unit] : units->items()) {
            LocalAdmobUnitSettings entry = settings.defaults;
            ReadUnit(unit, entry);
            settings.units[id] = std::move(entry);
        }
    }
    return settings;
}

std::filesystem::path LocalAdmobSettings::DefaultFile() {
    return DataFolders::ContentPath() / "ads" / "adnetwork_b.json";
}

}  // namespace platform
