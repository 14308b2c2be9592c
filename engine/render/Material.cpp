#include "engine/render/Material.h"

#include "engine/render/Shader.h"

namespace engine {

Material::Material(std::string shaderName) : m_Shader(std::move(shaderName)) {}

std::unique_ptr<Material> Material::Instance(const Material& source) {
    auto copy = std::make_unique<Material>(source.m_Shader);
    copy->CopyPropertiesFromMaterial(source);
    copy->SetName(source.name() + " (Instance)");
    return copy;
}

void Material::CopyPropertiesFromMaterial(const Material& source) {
    if (&source == this) return;
    m_Shader = source.m_Shader;
    m_Properties = source.m_Properties;
    m_Keywords = source.m_Keywords;
    m_RenderQueue = source.m_RenderQueue;
}

int32_t Material::ColorId() {
    static const int32_t id = Shader::PropertyToID("_Color");
    return id;
}
int32_t Material::BaseColorId() {
    static const int32_t id = Shader::PropertyToID("_BaseColor");
    return id;
}
int32_t Material::MainTexId() {
    static const int32_t id = Shader::PropertyToID("_MainTex");
    return id;
}

const Material::Value* Material::Find(int32_t id) const {
    auto it = m_Properties.find(id);
    return it == m_Properties.end() ? nullptr : &it->second;
}

bool Material::HasProperty(std::string_view name) const {
    return HasProperty(Shader::PropertyToID(name));
}

Color Material::GetColor(int32_t id) const {
    const Value* value = Find(id);
    if (const auto* c = value ? std::get_if<Color>(value) : nullptr) return *c;
    if (const auto* v = value ? std::get_if<Vector4>(value) : nullptr) return {v->x, v->y, v->z, v->w};
    return Color::clear();
}

float Material::GetFloat(int32_t id) const {
    const Value* value = Find(id);
    if (const auto* f = value ? std::get_if<float>(value) : nullptr) return *f;
    if (const auto* i = value ? std::get_if<int32_t>(value) : nullptr) return static_cast<float>(*i);
    return 0.0f;
}

int32_t Material::GetInt(int32_t id) const {
    const Value* value = Find(id);
    if (const auto* i = value ? std::get_if<int32_t>(value) : nullptr) return *i;
    if (const auto* f = value ? std::get_if<float>(value) : nullptr) {
        if (*f >= -2147483648.0f && *f < 2147483648.0f) return static_cast<int32_t>(*f);
    }
    return 0;
}

Vector4 Material::GetVector(int32_t id) const {
    const Value* value = Find(id);
    if (const auto* v = value ? std::get_if<Vector4>(value) : nullptr) return *v;
    if (const auto* c = value ? std::get_if<Color>(value) : nullptr) return {c->r, c->g, c->b, c->a};
    return Vector4::zero();
}

Texture* Material::GetTexture(int32_t id) const {
    const Value* value = Find(id);
    const auto* texture = value ? std::get_if<Ref<Texture>>(value) : nullptr;
    return texture ? texture->Get() : nullptr;
}

void Material::SetColor(std::string_view name, Color value) {
    SetColor(Shader::PropertyToID(name), value);
}
Color Material::GetColor(std::string_view name) const {
    return GetColor(Shader::PropertyToID(name));
}
void Material::SetFloat(std::string_view name, float value) {
    SetFloat(Shader::PropertyToID(name), value);
}
float Material::GetFloat(std::string_view name) const {
    return GetFloat(Shader::PropertyToID(name));
}
void Material::SetInt(std::string_view name, int32_t value) {
    SetInt(Shader::PropertyToID(name), value);
}
int32_t Material::GetInt(std::string_view name) const {
    return GetInt(Shader::PropertyToID(name));
}
void Material::SetVector(std::string_view name, Vector4 value) {
    SetVector(Shader::PropertyToID(name), value);
}
Vector4 Material::GetVector(std::string_view name) const {
    return GetVector(Shader::PropertyToID(name));
}
void Material::SetTexture(std::string_view name, Texture* value) {
    SetTexture(Shader::PropertyToID(name), value);
}
Texture* Material::GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
}

Color Material::color() const {
    if (!HasProperty(ColorId()) && HasProperty(BaseColorId())) return GetColor(BaseColorId());
    return GetColor(ColorId());
}

void Material::SetColor(Color value) {
    if (!HasProperty(ColorId()) && HasProperty(BaseColorId())) {
        SetColor(BaseColorId(), value);
    } else {
        SetColor(ColorId(), value);
    }
}

}  // namespace engine
