#include "engine/render/RenderSettings.h"

namespace engine {

Color RenderSettings::s_Ambient{0.212f, 0.227f, 0.259f, 1.0f};
float RenderSettings::s_AmbientIntensity = 1.0f;
bool RenderSettings::s_Fog = false;
Color RenderSettings::s_FogColor{0.5f, 0.5f, 0.5f, 1.0f};
FogMode RenderSettings::s_FogMode = FogMode::ExponentialSquared;
float RenderSettings::s_FogDensity = 0.01f;
float RenderSettings::s_FogStart = 0.0f;
float RenderSettings::s_FogEnd = 300.0f;
Material* RenderSettings::s_Skybox = nullptr;

void RenderSettings::Reset() {
    s_Ambient = {0.212f, 0.227f, 0.259f, 1.0f};
    s_AmbientIntensity = 1.0f;
    s_Fog = false;
    s_FogColor = {0.5f, 0.5f, 0.5f, 1.0f};
    s_FogMode = FogMode::ExponentialSquared;
    s_FogDensity = 0.01f;
    s_FogStart = 0.0f;
    s_FogEnd = 300.0f;
    s_Skybox = nullptr;
}

}  // namespace engine
