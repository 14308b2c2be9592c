#include "platform/adnetwork_a/LocalMaxSettings.h"

#include "engine/log/Debug.h"
#include "platform/DataFolders.h"
#include "platform/files/TextFiles.h"
#include "platform/json/JsonText.h"

namespace platform {
namespace {

// Members present in `object` replace those of `unit`.
void ReadUnit(const Json& object, LocalAdUnitSettings& unit) {
    JsonText::Read(object, "fill", unit.fill);
    JsonText::Read(object, "minDelay", unit.minDelay);
    JsonText::Read(object, "maxDelay", unit.maxDelay);
    JsonText::Read(object, "minEcpm", unit.minEcpm);
    JsonText::Read(object, "maxEcpm", unit.maxEcpm);
    JsonText::Read(object, "networkName", unit.networkName);
    JsonText::Read(object, "networkPlacement", unit.networkPlacement);
}

}  // namespace

const LocalAdUnitSettings& LocalMaxSettings::For(std::string_view adUnitId) const {
    const auto it = units.find(adUnitId);
    return it == units.end() ? defaults : it->second;
}

LocalMaxSettings LocalMaxSettings::Read(const std::filesystem::path& file) {
    LocalMaxSettings settings;
    const auto text = TextFiles::Read(file);
    if (!text) {
        engine::Debug::LogError("Ad network A: cannot read " + file.string() + ", using defaults");
        return settings;
    }
    const JsonParseResult parsed = JsonText::Parse(*text);
    if (!parsed.ok() || !parsed.value->is_object()) {
        engine::Debug::LogError("Ad network A: " + file.string() + " is not a JSON object, using defaults");
        return settings;
    }
    const Json& root = *parsed.value;
    JsonText::Read(root, "initializeDelay", settings.initializeDelay);
    JsonText::Read(root, "showDelay", settings.showDelay);
    JsonText::Read(root, "closeDelay", settings.closeDelay);
    JsonText::Read(root, "seed", settings.seed);
    if (const Json* defaults = JsonText::Member(root, "defaults")) ReadUnit(*defaults, settings.defaults);
    if (const Json* units = JsonText::Member(root, "units"); units && units->is_object()) {
        for (const auto& [id, unit] : units->items()) {
            LocalAdUnitSettings entry = settings.defaults;
            ReadUnit(unit, entry);
            settings.units[id] = std::move(entry);
        }
    }
    return settings;
}

std::filesystem::path LocalMaxSettings::DefaultFile() {
    return DataFolders::ContentPath() / "ads" / "adnetwork_a.json";
}

}  // namespace platform
