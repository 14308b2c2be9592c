/*
 * Maps material property names to the engine's numeric ids. Each id sits in a function-local
 * static, so no lookup runs during static initialisation and even simultaneous first calls perform
 * it once.
 */
#include "core/GameUtilities/GameConfig.h"

#include "engine/render/Shader.h"

namespace core {

// Looked up once, on first use.
int32_t GameConfig::ShaderId_Color() {
    static const int32_t id = engine::Shader::PropertyToID("_Color");
    return id;
}
int32_t GameConfig::ShaderId_RimColor() {
    static const int32_t id = engine::Shader::PropertyToID("_RimColor");
    return id;
}
int32_t GameConfig::ShaderId_RimPower() {
    static const int32_t id = engine::Shader::PropertyToID("_RimPower");
    return id;
}
int32_t GameConfig::ShaderId_Glossiness() {
    static const int32_t id = engine::Shader::PropertyToID("_Glossiness");
    return id;
}
int32_t GameConfig::ShaderId_MainTexture() {
    static const int32_t id = engine::Shader::PropertyToID("_MainTex");
    return id;
}

}  // namespace core
