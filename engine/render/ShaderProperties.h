#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <variant>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace engine {

// Shader property values (colours, floats, ints, vectors, textures) keyed by Shader::PropertyToID;
// the name overloads look the id up. Materials and property blocks keep their values here.
class ShaderProperties {
public:
    bool HasProperty(int32_t id) const { return m_Values.contains(id); }
    bool HasProperty(std::string_view name) const;
    bool isEmpty() const { return m_Values.empty(); }
    void Clear() { m_Values.clear(); }

    void SetColor(int32_t id, Color value) { m_Values[id] = value; }
    void SetColor(std::string_view name, Color value);
    // The colour of a property; clear (all 0) when unset or of another kind (a vector reads as rgba).
    Color GetColor(int32_t id) const;
    Color GetColor(std::string_view name) const;
    void SetFloat(int32_t id, float value) { m_Values[id] = value; }
    void SetFloat(std::string_view name, float value);
    // 0 when unset or of another kind (an int property reads as its value).
    float GetFloat(int32_t id) const;
    float GetFloat(std::string_view name) const;
    void SetInt(int32_t id, int32_t value) { m_Values[id] = value; }
    void SetInt(std::string_view name, int32_t value);
    // 0 when unset or of another kind (a float property reads truncated when it fits).
    int32_t GetInt(int32_t id) const;
    int32_t GetInt(std::string_view name) const;
    void SetVector(int32_t id, Vector4 value) { m_Values[id] = value; }
    void SetVector(std::string_view name, Vector4 value);
    // Zero when unset; a colour property reads as (r, g, b, a).
    Vector4 GetVector(int32_t id) const;
    Vector4 GetVector(std::string_view name) const;
    void SetTexture(int32_t id, Texture* value) { m_Values[id] = Ref<Texture>(value); }
    void SetTexture(std::string_view name, Texture* value);
    // None when unset, destroyed or of another kind.
    Texture* GetTexture(int32_t id) const;
    Texture* GetTexture(std::string_view name) const;

private:
    using Value = std::variant<Color, float, int32_t, Vector4, Ref<Texture>>;
    const Value* Find(int32_t id) const;

    std::map<int32_t, Value> m_Values;  // by property id
};

// Per-renderer overrides applied over its materials' values without copying the materials.
class MaterialPropertyBlock : public ShaderProperties {};

}  // namespace engine
