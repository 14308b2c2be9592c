#pragma once

#include "engine/math/Color.h"

namespace engine {

class Material;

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
};

}  // namespace engine
