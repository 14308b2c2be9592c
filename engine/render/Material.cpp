/*
 * Copies materials and maps the plain colour and main texture accessors onto named shader
 * properties.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"

namespace engine {

namespace {
// The name is looked up on the first call only; the static keeps the id for later calls.
int32_t ColorId() {
    static const int32_t id = Shader::PropertyToID("_Color");
    return id;
}
int32_t BaseColorId() {
    static const int32_t id = Shader::PropertyToID("_BaseColor");
    return id;
}
int32_t MainTexId() {
    static const int32_t id = Shader::PropertyToID("_MainTex");
    return id;
}
}  // namespace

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
    // Assigns only the ShaderProperties base, so this material keeps its own asset name; Instance
    // therefore sets the name separately.
    static_cast<ShaderProperties&>(*this) = source;
    m_Keywords = source.m_Keywords;
    m_RenderQueue = source.m_RenderQueue;
}

Color Material::color() const {
    if (!HasProperty(ColorId()) && HasProperty(BaseColorId())) return GetColor(BaseColorId());
    return GetColor(ColorId());
}

void Material::SetColor(Color value) {
    // Follows the same choice as color(), so a value written here is the one read back. With
    // neither property set, "_Color" is used.
    if (!HasProperty(ColorId()) && HasProperty(BaseColorId())) {
        SetColor(BaseColorId(), value);
    } else {
        SetColor(ColorId(), value);
    }
}

Texture* Material::mainTexture() const {
    return GetTexture(MainTexId());
}
void Material::SetMainTexture(Texture* texture) {
    SetTexture(MainTexId(), texture);
}

}  // namespace engine
