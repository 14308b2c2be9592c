#include "race/Track/LevelAssets.h"

#include <memory>

#include "engine/core/AssetDatabase.h"
#include "engine/core/TextFile.h"
#include "engine/log/Debug.h"
#include "engine/render/Material.h"
#include "platform/json/JsonText.h"
#include "race/Track/LevelMapLightingSO.h"
#include "race/Track/TrackJson.h"

namespace race {
namespace {

using platform::Json;
using platform::JsonText;

bool ReadColor(const Json& object, std::string_view member, engine::Color& color) {
    const Json* value = JsonText::Member(object, member);
    return value && TrackJson::Read(*value, color);
}

std::optional<Json> ReadObject(const std::filesystem::path& file) {
    const auto text = engine::ReadTextFile(file);
    if (!text) return std::nullopt;
    platform::JsonParseResult parsed = JsonText::Parse(*text);
    if (!parsed.ok() || !parsed.value->is_object()) return std::nullopt;
    return std::move(parsed.value);
}

}  // namespace

LevelMapLightingSO* LevelAssets::Lighting(const std::filesystem::path& folder, const std::string& name) {
    if (auto* known = engine::AssetDatabase::Find<LevelMapLightingSO>(name)) return known;
    const std::filesystem::path file = folder / "lighting" / (name + ".json");
    const std::optional<Json> j = ReadObject(file);
    if (!j) {
        engine::Debug::LogError("Lighting set \"" + name + "\" is missing or malformed: " + file.string());
        return nullptr;
    }
    auto lighting = std::make_unique<LevelMapLightingSO>();
    lighting->SetName(name);
    JsonText::Read(*j, "ignoreSetSkyBox", lighting->ignoreSetSkyBox);
    ReadColor(*j, "ambientLight", lighting->ambientLight);
    ReadColor(*j, "ambientSkyColor", lighting->ambientSkyColor);
    ReadColor(*j, "subtractiveShadowColor", lighting->subtractiveShadowColor);
    lighting->ambientProbe.AddAmbientLight(lighting->ambientLight);
    JsonText::Read(*j, "reflectionBounces", lighting->reflectionBounces);
    JsonText::Read(*j, "reflectionIntensity", lighting->reflectionIntensity);
    JsonText::Read(*j, "skyboxRotation", lighting->skyboxRotation);
    std::string sky;
    if (JsonText::Read(*j, "skybox", sky) && !sky.empty()) lighting->skybox = Skybox(folder, sky);
    LevelMapLightingSO* raw = lighting.get();
    engine::AssetDatabase::Add(std::move(lighting));
    return raw;
}

engine::Material* LevelAssets::Skybox(const std::filesystem::path& folder, const std::string& name) {
    if (auto* known = engine::AssetDatabase::Find<engine::Material>(name)) return known;
    const std::filesystem::path file = folder / "skyboxes" / (name + ".json");
    const std::optional<Json> entry = ReadObject(file);
    engine::Color tint, ground;
    if (!entry || !ReadColor(*entry, "tint", tint) || !ReadColor(*entry, "ground", ground)) {
        engine::Debug::LogError("Sky material \"" + name + "\" is missing or malformed: " + file.string());
        return nullptr;
    }
    auto* material = engine::AssetDatabase::Create<engine::Material>(name, "Skybox/Procedural");
    material->SetColor("_SkyTint", tint);
    material->SetColor("_GroundColor", ground);
    return material;
}

}  // namespace race
