#pragma once

#include "engine/math/Color.h"

namespace engine {

class Material;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// Scene-wide lighting and fog; reset with the engine.
class RenderSettings {
public:
    static Color ambientLight() { return s_Ambient; }
    static void SetAmbientLight(Color color) { s_Ambient = color; }
    static float ambientIntensity() { return s_AmbientIntensity; }
    static void SetAmbientIntensity(float intensity) { s_AmbientIntensity = intensity; }
    static bool fog() { return s_Fog; }
    static void SetFog(bool fog) { s_Fog = fog; }
    static Color fogColor() { return s_FogColor; }
    static void SetFogColor(Color color) { s_FogColor = color; }
    static FogMode fogMode() { return s_FogMode; }
    static void SetFogMode(FogMode mode) { s_FogMode = mode; }
    static float fogDensity() { return s_FogDensity; }
    static void SetFogDensity(float density) { s_FogDensity = density; }
    static float fogStartDistance() { return s_FogStart; }
    static void SetFogStartDistance(float distance) { s_FogStart = distance; }
    static float fogEndDistance() { return s_FogEnd; }
    static void SetFogEndDistance(float distance) { s_FogEnd = distance; }
    // The sky material, or none; not owned.
    static Material* skybox() { return s_Skybox; }
    static void SetSkybox(Material* material) { s_Skybox = material; }

private:
    friend class RenderSystem;
    static void Reset();

    static Color s_Ambient;          // ambient light colour
    static float s_AmbientIntensity; // ambient multiplier
    static bool s_Fog;               // fog on
    static Color s_FogColor;         // fog colour
    static FogMode s_FogMode;        // fog curve
    static float s_FogDensity;       // exponential fog density
    static float s_FogStart;         // linear fog start
    static float s_FogEnd;           // linear fog end
    static Material* s_Skybox;       // sky material
};

}  // namespace engine
