/*
 * Makes one object's enable and disable events switch the other root objects of its scene. The
 * roots and their active flags are recorded once, then both events work from that record.
 */
#include "flow/Runtime/Elements/SceneElementHandle.h"

#include "engine/core/Engine.h"

namespace Travion {

SceneElementHandle* SceneElementHandle::Create(ElementReleaseMode mode, engine::Scene scene) {
    engine::Engine::BeginBuild();
    engine::GameObject* object = engine::GameObject::CreateInScene("SceneElementHandle", scene);
    auto* handle = object->AddComponent<SceneElementHandle>();
    handle->m_ReleaseMode = mode;
    engine::Engine::EndBuild();
    return handle;
}

void SceneElementHandle::GetRootObjectsIfNeed() {
    // A second recording after a hide would store the roots as inactive, and OnEnable could no
    // longer show them.
    if (m_Recorded) return;
    m_Recorded = true;
    for (engine::GameObject* root : gameObject()->scene().GetRootGameObjects())
        if (root != gameObject()) m_ActiveData.push_back({root, root->activeSelf()});
}

void SceneElementHandle::OnDisable() {
    // In the other modes nothing is recorded here, so without an earlier GetRootObjectsIfNeed()
    // the loop has nothing to hide.
    if (m_ReleaseMode == ElementReleaseMode::NONE_RELEASE) GetRootObjectsIfNeed();
    for (auto it = m_ActiveData.rbegin(); it != m_ActiveData.rend(); ++it)
        if (engine::GameObject* root = it->o.Get()) root->SetActive(false);
}

void SceneElementHandle::OnEnable() {
    for (auto it = m_ActiveData.rbegin(); it != m_ActiveData.rend(); ++it)
        if (engine::GameObject* root = it->o.Get()) root->SetActive(it->isActive);
}

}  // namespace Travion
