#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/render/SphericalHarmonicsL2.h"

namespace engine {

class Material;
class Texture;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// Scene-wide lighting and fog; back to the defaults on engine reset.
class RenderSettings {
public:
    static Color ambientLight();
    static void SetAmbientLight(Color color);
    static float ambientIntensity();
    static void SetAmbientIntensity(float intensity);
    static bool fog();
    static void SetFog(bool fog);
    static Color fogColor();
    static void SetFogColor(Color color);
    static FogMode fogMode();
    static void SetFogMode(FogMode mode);
    static float fogDensity();
    static void SetFogDensity(float density);
    static float fogStartDistance();
    static void SetFogStartDistance(float distance);
    static float fogEndDistance();
    static void SetFogEndDistance(float distance);
    // The sky material, or none (a destroyed one reads as none).
    static Material* skybox();
    static void SetSkybox(Material* material);

    // Ambient light from the sky (the gradient mode's top colour).
    static Color ambientSkyColor();
    static void SetAmbientSkyColor(Color color);
    static SphericalHarmonicsL2 ambientProbe();
    static void SetAmbientProbe(const SphericalHarmonicsL2& probe);
    static int32_t reflectionBounces();
    static void SetReflectionBounces(int32_t bounces);
    static float reflectionIntensity();
    static void SetReflectionIntensity(float intensity);
    // The reflection texture used in place of the sky's, or none.
    static Texture* customReflection();
    static void SetCustomReflection(Texture* texture);
    // The colour of realtime shadows over baked lighting in subtractive mode.
    static Color subtractiveShadowColor();
    static void SetSubtractiveShadowColor(Color color);

    // Recomputes the environment lighting from the sky; headless it only counts the requests.
    static void UpdateEnvironment();
    static int32_t environmentUpdateCount();
};

}  // namespace engine
