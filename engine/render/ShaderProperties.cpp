/*
 * Stores each property as a variant in a map keyed by id. A getter finds the entry, returns it if
 * it holds the type asked for, converts between colour and vector or between int and float, and
 * otherwise falls back to a default. The name overloads turn the name into an id and call the id
 * overload, so both see the same entries.
 */
#include "engine/render/ShaderProperties.h"

#include "engine/render/Shader.h"

namespace engine {

// Null means unset. The pointer leads into the map, so it holds only until that entry is removed
// or the map is cleared.
const ShaderProperties::Value* ShaderProperties::Find(int32_t id) const {
    auto it = m_Values.find(id);
    return it == m_Values.end() ? nullptr : &it->second;
}

bool ShaderProperties::HasProperty(std::string_view name) const {
    // PropertyToID registers a name it has not seen, so even this query gives the name an id.
    return HasProperty(Shader::PropertyToID(name));
}

Color ShaderProperties::GetColor(int32_t id) const {
    const Value* value = Find(id);
    if (const auto* c = value ? std::get_if<Color>(value) : nullptr) return *c;
    if (const auto* v = value ? std::get_if<Vector4>(value) : nullptr) return {v->x, v->y, v->z, v->w};
    return Color::clear();
}

float ShaderProperties::GetFloat(int32_t id) const {
    const Value* value = Find(id);
    if (const auto* f = value ? std::get_if<float>(value) : nullptr) return *f;
    // Large ints lose precision, since a float has 24 significant bits: 16777217 reads as
    // 16777216.
    if (const auto* i = value ? std::get_if<int32_t>(value) : nullptr) return static_cast<float>(*i);
    return 0.0f;
}

int32_t ShaderProperties::GetInt(int32_t id) const {
    const Value* value = Find(id);
    if (const auto* i = value ? std::get_if<int32_t>(value) : nullptr) return *i;
    if (const auto* f = value ? std::get_if<float>(value) : nullptr) {
        // Casting a float outside the int32 range is undefined, so such values fall through to 0,
        // and so does NaN, which fails both comparisons. The upper bound is exclusive because
        // 2147483648 is one past the largest int32. In range, the cast drops the fraction: -2.7
        // reads as -2.
        if (*f >= -2147483648.0f && *f < 2147483648.0f) return static_cast<int32_t>(*f);
    }
    return 0;
}

Vector4 ShaderProperties::GetVector(int32_t id) const {
    const Value* value = Find(id);
    if (const auto* v = value ? std::get_if<Vector4>(value) : nullptr) return *v;
    if (const auto* c = value ? std::get_if<Color>(value) : nullptr) return {c->r, c->g, c->b, c->a};
    return Vector4::zero();
}

Texture* ShaderProperties::GetTexture(int32_t id) const {
    const Value* value = Find(id);
    const auto* texture = value ? std::get_if<Ref<Texture>>(value) : nullptr;
    return texture ? texture->Get() : nullptr;
}

void ShaderProperties::SetColor(std::string_view name, Color value) {
    SetColor(Shader::PropertyToID(name), value);
}
Color ShaderProperties::GetColor(std::string_view name) const {
    return GetColor(Shader::PropertyToID(name));
}
void ShaderProperties::SetFloat(std::string_view name, float value) {
    SetFloat(Shader::PropertyToID(name), value);
}
float ShaderProperties::GetFloat(std::string_view name) const {
    return GetFloat(Shader::PropertyToID(name));
}
void ShaderProperties::SetInt(std::string_view name, int32_t value) {
    SetInt(Shader::PropertyToID(name), value);
}
int32_t ShaderProperties::GetInt(std::string_view name) const {
    return GetInt(Shader::PropertyToID(name));
}
void ShaderProperties::SetVector(std::string_view name, Vector4 value) {
    SetVector(Shader::PropertyToID(name), value);
}
Vector4 ShaderProperties::GetVector(std::string_view name) const {
    return GetVector(Shader::PropertyToID(name));
}
void ShaderProperties::SetTexture(std::string_view name, Texture* value) {
    SetTexture(Shader::PropertyToID(name), value);
}
Texture* ShaderProperties::GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
}

}  // namespace engine
