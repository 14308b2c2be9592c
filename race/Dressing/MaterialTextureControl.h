#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"

namespace race {

// Draws one material of this object's renderer with its own texture through the renderer's property
// block for that material; the shared material stays as it is.
class MaterialTextureControl : public engine::Component {
public:
    void Start() override;

    // ------------------------------------------------------------------ set in the template
    int32_t materialIndex = 0;             // the renderer's material slot
    std::string property = "_MainTex";     // the texture property written
    engine::Ref<engine::Texture> texture;  // the texture drawn
};

}  // namespace race
