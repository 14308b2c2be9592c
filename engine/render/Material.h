#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/DataAsset.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

// A shader name plus property values and keywords.
class Material : public DataAsset, public ShaderProperties {
public:
    explicit Material(std::string shaderName = "Standard");
    // A copy of another material's shader, properties and keywords, named "<name> (Instance)".
    static std::unique_ptr<Material> Instance(const Material& source);
    // Replaces shader, properties and keywords with those of another material.
    void CopyPropertiesFromMaterial(const Material& source);

    const std::string& shader() const { return m_Shader; }
    void SetShader(std::string shaderName) { m_Shader = std::move(shaderName); }

    using ShaderProperties::SetColor;
    // "_Color", or "_BaseColor" when only that one is set.
    Color color() const;
    void SetColor(Color value);
    // "_MainTex".
    Texture* mainTexture() const;
    void SetMainTexture(Texture* texture);

    void EnableKeyword(std::string_view keyword) { m_Keywords.emplace(keyword); }
    void DisableKeyword(std::string_view keyword) { m_Keywords.erase(std::string(keyword)); }
    bool IsKeywordEnabled(std::string_view keyword) const {
        return m_Keywords.contains(std::string(keyword));
    }
    const std::set<std::string>& shaderKeywords() const { return m_Keywords; }

    int32_t renderQueue() const { return m_RenderQueue; }
    void SetRenderQueue(int32_t queue) { m_RenderQueue = queue; }

private:
    std::string m_Shader;              // shader name
    std::set<std::string> m_Keywords;  // enabled keywords
    int32_t m_RenderQueue = 2000;      // draw order bucket
};

}  // namespace engine
