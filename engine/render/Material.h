#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/DataAsset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace engine {

// A shader name plus named properties (colours, floats, ints, vectors, textures) and keywords.
// Properties are keyed by Shader::PropertyToID; the name overloads look the id up.
class Material : public DataAsset {
public:
    explicit Material(std::string shaderName = "Standard");
    // A copy of another material's shader, properties and keywords, named "<name> (Instance)".
    static std::unique_ptr<Material> Instance(const Material& source);
    // Replaces shader, properties and keywords with those of another material.
    void CopyPropertiesFromMaterial(const Material& source);

    const std::string& shader() const { return m_Shader; }
    void SetShader(std::string shaderName) { m_Shader = std::move(shaderName); }

    bool HasProperty(int32_t id) const { return m_Properties.contains(id); }
    bool HasProperty(std::string_view name) const;

    void SetColor(int32_t id, Color value) { m_Properties[id] = value; }
    void SetColor(std::string_view name, Color value);
    // The colour of a property; clear (all 0) when unset or of another kind.
    Color GetColor(int32_t id) const;
    Color GetColor(std::string_view name) const;
    void SetFloat(int32_t id, float value) { m_Properties[id] = value; }
    void SetFloat(std::string_view name, float value);
    // 0 when unset or of another kind (an int property reads as its value).
    float GetFloat(int32_t id) const;
    float GetFloat(std::string_view name) const;
    void SetInt(int32_t id, int32_t value) { m_Properties[id] = value; }
    void SetInt(std::string_view name, int32_t value);
    // 0 when unset or of another kind (a float property reads truncated).
    int32_t GetInt(int32_t id) const;
    int32_t GetInt(std::string_view name) const;
    void SetVector(int32_t id, Vector4 value) { m_Properties[id] = value; }
    void SetVector(std::string_view name, Vector4 value);
    // Zero when unset; a colour property reads as (r, g, b, a).
    Vector4 GetVector(int32_t id) const;
    Vector4 GetVector(std::string_view name) const;
    void SetTexture(int32_t id, Texture* value) { m_Properties[id] = Ref<Texture>(value); }
    void SetTexture(std::string_view name, Texture* value);
    // None when unset, destroyed or of another kind.
    Texture* GetTexture(int32_t id) const;
    Texture* GetTexture(std::string_view name) const;

    // "_Color", or "_BaseColor" when only that one is set.
    Color color() const;
    void SetColor(Color value);
    // "_MainTex".
    Texture* mainTexture() const { return GetTexture(MainTexId()); }
    void SetMainTexture(Texture* texture) { SetTexture(MainTexId(), texture); }

    void EnableKeyword(std::string_view keyword) { m_Keywords.emplace(keyword); }
    void DisableKeyword(std::string_view keyword) { m_Keywords.erase(std::string(keyword)); }
    bool IsKeywordEnabled(std::string_view keyword) const {
        return m_Keywords.contains(std::string(keyword));
    }
    const std::set<std::string>& shaderKeywords() const { return m_Keywords; }

    int32_t renderQueue() const { return m_RenderQueue; }
    void SetRenderQueue(int32_t queue) { m_RenderQueue = queue; }

private:
    using Value = std::variant<Color, float, int32_t, Vector4, Ref<Texture>>;
    static int32_t ColorId();
    static int32_t BaseColorId();
    static int32_t MainTexId();
    const Value* Find(int32_t id) const;

    std::string m_Shader;                   // shader name
    std::map<int32_t, Value> m_Properties;  // by property id
    std::set<std::string> m_Keywords;       // enabled keywords
    int32_t m_RenderQueue = 2000;           // draw order bucket
};

}  // namespace engine
