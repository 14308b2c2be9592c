#pragma once

#include <cstdint>

#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/SphericalHarmonicsL2.h"

namespace engine {
class Camera;
class Material;
class Texture;
}  // namespace engine

namespace race {

// One lighting set-up of a level: ambient light, reflections, sky and shadow colour.
class LevelMapLightingSO : public engine::DataAsset {
public:
    bool ignoreSetSkyBox = false;                   // the level decides the sky
    engine::Color ambientLight;                     // ambient colour
    engine::SphericalHarmonicsL2 ambientProbe;      // ambient probe
    engine::Color ambientSkyColor;                  // sky ambient colour
    int32_t reflectionBounces = 1;                  // reflection bounces
    float reflectionIntensity = 1.0f;               // reflection multiplier
    engine::Ref<engine::Material> skybox;           // sky material, or none
    float skyboxRotation = -1.0f;                   // above 0: the sky's "_Rotation"
    engine::Color subtractiveShadowColor;           // subtractive shadow colour
    engine::Ref<engine::Texture> customReflection;  // reflection texture, or none

    // The name of the lighting set last applied (empty at start).
    static const std::string& m_CurrentLightingId();
    // The shader property id of "_Rotation".
    static int32_t Rotation();

    // Applies the set unless it is already the current one; answers `ignoreSetSkyBox`.
    bool SetUp(engine::Camera* camera);
    // The same without a camera: the sky material, when set, always becomes the scene's.
    void SetUp();
    void SetUpSkybox(engine::Camera* camera);

private:
    // Ambient and reflections; answers false when this set is already applied.
    bool ApplyLighting();
    void ApplySkyboxMaterial();
    void Finish();
};

}  // namespace race
