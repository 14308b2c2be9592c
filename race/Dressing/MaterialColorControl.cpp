/*
 * Recolours one material slot once, at start; without a renderer it does nothing.
 */
#include "race/Dressing/MaterialColorControl.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace race {

void MaterialColorControl::Start() {
    engine::Renderer* renderer = gameObject()->GetComponent<engine::Renderer>();
    if (!renderer) return;
    engine::MaterialPropertyBlock block;
    // Fetched first so that other overrides in the block survive.
    renderer->GetPropertyBlock(block, materialIndex);
    block.SetColor(property, color);
    renderer->SetPropertyBlock(block, materialIndex);
}

}  // namespace race
