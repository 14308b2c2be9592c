/*
 * Pushes one lighting set into the scene's render settings and remembers its name, so that
 * applying the same set again is skipped. Both SetUp forms keep one order: ApplyLighting writes
 * ambient light and reflections unless the name is already current, then the sky may be set, and
 * Finish writes the shadow colour and records the name. That name is shared by all sets, so it
 * tells which one the scene shows.
 */
#include "race/Track/LevelMapLightingSO.h"

#include <string>

#include "engine/core/ResettableState.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace race {
namespace {

using engine::RenderSettings;

struct AppliedLighting {
    std::string id;  // name of the lighting set last applied
};

std::string& CurrentLightingId() {
    return engine::ResettableState<AppliedLighting>().id;
}

}  // namespace

const std::string& LevelMapLightingSO::m_CurrentLightingId() {
    return CurrentLightingId();
}

int32_t LevelMapLightingSO::Rotation() {
    static const int32_t id = engine::Shader::PropertyToID("_Rotation");
    return id;
}

bool LevelMapLightingSO::ApplyLighting() {
    if (name() == CurrentLightingId()) return false;
    RenderSettings::SetAmbientLight(ambientLight);
    RenderSettings::SetAmbientProbe(ambientProbe);
    RenderSettings::SetAmbientSkyColor(ambientSkyColor);
    RenderSettings::SetReflectionBounces(reflectionBounces);
    RenderSettings::SetReflectionIntensity(reflectionIntensity);
    RenderSettings::SetCustomReflection(customReflection.Get());
    return true;
}

void LevelMapLightingSO::Finish() {
    RenderSettings::SetSubtractiveShadowColor(subtractiveShadowColor);
    CurrentLightingId() = name();
}

void LevelMapLightingSO::ApplySkyboxMaterial() {
    // Both callers check skybox first, since the pointer is used here without a test.
    engine::Material* material = skybox.Get();
    if (skyboxRotation > 0.0f) material->SetFloat(Rotation(), skyboxRotation);
    RenderSettings::SetSkybox(material);
}

bool LevelMapLightingSO::SetUp(engine::Camera* camera) {
    // The flag is answered even when nothing was applied, so LevelRoadMap still sets its own sky
    // for a level that reuses the current lighting.
    if (!ApplyLighting()) return ignoreSetSkyBox;
    if (!ignoreSetSkyBox) SetUpSkybox(camera);
    Finish();
    return ignoreSetSkyBox;
}

void LevelMapLightingSO::SetUp() {
    if (!ApplyLighting()) return;
    if (skybox) ApplySkyboxMaterial();
    Finish();
}

void LevelMapLightingSO::SetUpSkybox(engine::Camera* camera) {
    if (!skybox) {
        if (camera) camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        RenderSettings::SetSkybox(nullptr);
        return;
    }
    if (camera) camera->SetClearFlags(engine::CameraClearFlags::Skybox);
    ApplySkyboxMaterial();
}

}  // namespace race
