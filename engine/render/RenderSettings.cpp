/*
 * Stores the scene's lighting and fog values in one shared Values object, which each accessor
 * reaches through Get. The setters store what they are given without clamping or deriving
 * anything, so whoever reads a value must cope with its whole range. Colours and the ambient probe
 * are returned by value, while the sky material and reflection texture are held in Refs and handed
 * out as plain pointers.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/ResettableState.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// The initial values here are the defaults that a reset brings back, so changing one also changes
// what a scene starts with.
struct Values {
    Color ambient{0.212f, 0.227f, 0.259f, 1.0f};    // ambient light colour
    float ambientIntensity = 1.0f;                  // ambient multiplier
    bool fog = false;                               // fog on
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};         // fog colour
    FogMode fogMode = FogMode::ExponentialSquared;  // fog curve
    // Density, start and end are stored side by side whatever the fog mode, so switching modes and
    // back loses none of them.
    float fogDensity = 0.01f;                       // exponential fog density
    float fogStart = 0.0f;                          // linear fog start
    float fogEnd = 300.0f;                          // linear fog end
    Ref<Material> skybox;                           // sky material
    // Starts equal to the ambient colour but is a separate value; setting one does not move the
    // other.
    Color sky{0.212f, 0.227f, 0.259f, 1.0f};        // sky ambient colour
    SphericalHarmonicsL2 ambientProbe;              // ambient probe
    int32_t reflectionBounces = 1;                  // reflection bounces
    float reflectionIntensity = 1.0f;               // reflection multiplier
    Ref<Texture> customReflection;                  // reflection texture in place of the sky's
    Color shadow{0.42f, 0.478f, 0.627f, 1.0f};      // subtractive shadow colour
    int32_t environmentUpdates = 0;                 // environment refreshes requested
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
    // Negative intensities and those above 1 are stored as they are.
    Get().ambientIntensity = intensity;
}
bool RenderSettings::fog() {
    return Get().fog;
}
void RenderSettings::SetFog(bool fog) {
    // Switching fog off keeps its colour, mode and distances for when it comes back on.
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
    // Start and end are not checked against each other, so they can be set in either order, and a
    // start beyond the end is stored too.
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

Color RenderSettings::ambientSkyColor() {
    return Get().sky;
}
void RenderSettings::SetAmbientSkyColor(Color color) {
    Get().sky = color;
}
SphericalHarmonicsL2 RenderSettings::ambientProbe() {
    // This is a copy: to change the probe, edit the copy and pass it to SetAmbientProbe.
    return Get().ambientProbe;
}
void RenderSettings::SetAmbientProbe(const SphericalHarmonicsL2& probe) {
    Get().ambientProbe = probe;
}
int32_t RenderSettings::reflectionBounces() {
    return Get().reflectionBounces;
}
void RenderSettings::SetReflectionBounces(int32_t bounces) {
    Get().reflectionBounces = bounces;
}
float RenderSettings::reflectionIntensity() {
    return Get().reflectionIntensity;
}
void RenderSettings::SetReflectionIntensity(float intensity) {
    Get().reflectionIntensity = intensity;
}
Texture* RenderSettings::customReflection() {
    return Get().customReflection.Get();
}
void RenderSettings::SetCustomReflection(Texture* texture) {
    Get().customReflection = texture;
}
Color RenderSettings::subtractiveShadowColor() {
    return Get().shadow;
}
void RenderSettings::SetSubtractiveShadowColor(Color color) {
    Get().shadow = color;
}
void RenderSettings::UpdateEnvironment() {
    // The count grows by one per request and goes back to 0 with the other values on reset;
    // comparing it with an earlier reading shows whether a refresh was asked for in between.
    ++Get().environmentUpdates;
}
int32_t RenderSettings::environmentUpdateCount() {
    return Get().environmentUpdates;
}

}  // namespace engine
