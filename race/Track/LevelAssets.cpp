/*
 * Loads lighting sets and sky materials from JSON files and keeps them in the asset database under
 * their names. Both loaders look there first, so a file that loaded once is not read again. A
 * lighting set that names a sky fetches it through the same path, so sets naming one sky share its
 * material.
 */
#include "race/Track/LevelAssets.h"

#include <memory>
#include <optional>

#include "engine/core/AssetDatabase.h"
#include "engine/render/Material.h"
#include "platform/json/SettingsFile.h"
#include "race/Track/LevelMapLightingSO.h"
#include "race/Track/TrackJson.h"

namespace race {
namespace {

using platform::Json;
using platform::SettingsFile;

// A colour member: three or four numbers; anything else is logged and skipped.
bool ReadColor(const SettingsFile& file, std::string_view member, engine::Color& color) {
    const Json* value = file.Array(file.Root(), member);
    if (!value) return false;
    if (TrackJson::Read(*value, color)) return true;
    file.Skip("'" + std::string(member) + "' is not a colour");
    return false;
}

}  // namespace

LevelMapLightingSO* LevelAssets::Lighting(const std::filesystem::path& folder, const std::string& name) {
    // The name alone is the key: a set of the same name in another folder gives the one loaded
    // first. A failed load stores nothing, so the next call tries the file again.
    if (auto* known = engine::AssetDatabase::Find<LevelMapLightingSO>(name)) return known;
    const std::optional<SettingsFile> file =
        SettingsFile::Load(folder / "lighting" / (name + ".json"), "Lighting set");
    if (!file) return nullptr;
    auto lighting = std::make_unique<LevelMapLightingSO>();
    lighting->SetName(name);
    file->Read("ignoreSetSkyBox", lighting->ignoreSetSkyBox);
    ReadColor(*file, "ambientLight", lighting->ambientLight);
    ReadColor(*file, "ambientSkyColor", lighting->ambientSkyColor);
    ReadColor(*file, "subtractiveShadowColor", lighting->subtractiveShadowColor);
    // The probe is derived from ambientLight, so this must stay after that colour is read.
    lighting->ambientProbe.AddAmbientLight(lighting->ambientLight);
    file->Read("reflectionBounces", lighting->reflectionBounces);
    file->Read("reflectionIntensity", lighting->reflectionIntensity);
    file->Read("skyboxRotation", lighting->skyboxRotation);
    std::string sky;
    if (file->Read("skybox", sky) && !sky.empty()) lighting->skybox = Skybox(folder, sky);
    // Taken before the move, which leaves the unique_ptr empty.
    LevelMapLightingSO* raw = lighting.get();
    engine::AssetDatabase::Add(std::move(lighting));
    return raw;
}

engine::Material* LevelAssets::Skybox(const std::filesystem::path& folder, const std::string& name) {
    if (auto* known = engine::AssetDatabase::Find<engine::Material>(name)) return known;
    const std::optional<SettingsFile> file =
        SettingsFile::Load(folder / "skyboxes" / (name + ".json"), "Sky material");
    if (!file) return nullptr;
    // These stand when the file leaves a member out, because ReadColor then returns before it
    // writes.
    engine::Color tint(0.5f, 0.5f, 0.5f), ground(0.37f, 0.35f, 0.34f);
    ReadColor(*file, "tint", tint);
    ReadColor(*file, "ground", ground);
    auto* material = engine::AssetDatabase::Create<engine::Material>(name, "Skybox/Procedural");
    material->SetColor("_SkyTint", tint);
    material->SetColor("_GroundColor", ground);
    return material;
}

}  // namespace race
