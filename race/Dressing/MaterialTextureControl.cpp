/*
 * Sets one material slot's texture once, at start; without a renderer nothing happens.
 */
#include "race/Dressing/MaterialTextureControl.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace race {

void MaterialTextureControl::Start() {
    engine::Renderer* renderer = gameObject()->GetComponent<engine::Renderer>();
    if (!renderer) return;
    engine::MaterialPropertyBlock block;
    // Starting from the present block keeps overrides of other properties.
    renderer->GetPropertyBlock(block, materialIndex);
    block.SetTexture(property, texture.Get());
    renderer->SetPropertyBlock(block, materialIndex);
}

}  // namespace race
