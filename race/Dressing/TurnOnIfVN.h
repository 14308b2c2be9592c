#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace race {

// Shows its objects only on a device whose system language is Vietnamese, and swaps a material's main
// texture to match.
class TurnOnIfVN : public engine::Component {
public:
    void Start() override;

    // ------------------------------------------------------------------ set in the template
    std::vector<engine::Ref<engine::GameObject>> objects;  // shown only in Vietnamese
    engine::Ref<engine::Material> exchangeMaterial;        // its main texture follows the language, or none
    engine::Ref<engine::Texture> baseTexture;              // drawn in any other language
    engine::Ref<engine::Texture> exchangeTexture;          // drawn in Vietnamese

    const int32_t MAIN_TEX = engine::Shader::PropertyToID("_MainTex");  // the main texture's property id
};

}  // namespace race
