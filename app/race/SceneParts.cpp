#include "app/race/SceneParts.h"

#include "core/GameUtilities/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace app::scene {

engine::GameObject* Child(engine::GameObject& parent, const char* name, engine::Vector3 localPosition) {
    engine::GameObject* go = engine::GameObject::Create(name, parent.transform());
    go->transform()->SetLocalPosition(localPosition);
    return go;
}

engine::MeshRenderer* AddMesh(engine::GameObject& go, engine::Mesh* mesh, engine::Color tint) {
    go.AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = go.AddComponent<engine::MeshRenderer>();
    engine::MaterialPropertyBlock block;
    block.SetColor(core::GameConfig::ShaderId_Color(), tint);
    renderer->SetPropertyBlock(block);
    return renderer;
}

}  // namespace app::scene
