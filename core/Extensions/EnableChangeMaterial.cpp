/*
 * Looks up the renderer once and picks a material on each activation; with no renderer or no
 * materials, the mesh keeps what it has.
 */
#include "core/Extensions/EnableChangeMaterial.h"

#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"

namespace core {

void EnableChangeMaterial::Awake() { meshRenderer = GetComponent<engine::MeshRenderer>(); }

void EnableChangeMaterial::OnEnable() {
    if (!meshRenderer || materials.empty()) return;
    // The upper bound is exclusive: three materials give 0 to 2.
    const int index = engine::Random::Range(0, static_cast<int>(materials.size()));
    meshRenderer->SetSharedMaterial(materials[static_cast<size_t>(index)]);
}

}  // namespace core
