#include "engine/render/RenderSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/ResettableState.h"
#include "engine/render/Material.h"

namespace engine {

namespace {
struct Values {
    Color ambient{0.212f, 0.227f, 0.259f, 1.0f};    // ambient light colour
    float ambientIntensity = 1.0f;                  // ambient multiplier
    bool fog = false;                               // fog on
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};         // fog colour
    FogMode fogMode = FogMode::ExponentialSquared;  // fog curve
    float fogDensity = 0.01f;                       // exponential fog density
    float fogStart = 0.0f;                          // linear fog start
    float fogEnd = 300.0f;                          // linear fog end
    Ref<Material> skybox;                           // sky material
};

Values& Get() {
    return engine::ResettableState<Values>();
}
}  // namespace

Color RenderSettings::ambientLight() {
    return Get().ambient;
}
void RenderSettings::SetAmbientLight(Color color) {
    Get().ambient = color;
}
float RenderSettings::ambientIntensity() {
    return Get().ambientIntensity;
}
void RenderSettings::SetAmbientIntensity(float intensity) {
    Get().ambientIntensity = intensity;
}
bool RenderSettings::fog() {
    return Get().fog;
}
void RenderSettings::SetFog(bool fog) {
    Get().fog = fog;
}
Color RenderSettings::fogColor() {
    return Get().fogColor;
}
void RenderSettings::SetFogColor(Color color) {
    Get().fogColor = color;
}
FogMode RenderSettings::fogMode() {
    return Get().fogMode;
}
void RenderSettings::SetFogMode(FogMode mode) {
    Get().fogMode = mode;
}
float RenderSettings::fogDensity() {
    return Get().fogDensity;
}
void RenderSettings::SetFogDensity(float density) {
    Get().fogDensity = density;
}
float RenderSettings::fogStartDistance() {
    return Get().fogStart;
}
void RenderSettings::SetFogStartDistance(float distance) {
    Get().fogStart = distance;
}
float RenderSettings::fogEndDistance() {
    return Get().fogEnd;
}
void RenderSettings::SetFogEndDistance(float distance) {
    Get().fogEnd = distance;
}
Material* RenderSettings::skybox() {
    return Get().skybox.Get();
}
void RenderSettings::SetSkybox(Material* material) {
    Get().skybox = material;
}

}  // namespace engine
