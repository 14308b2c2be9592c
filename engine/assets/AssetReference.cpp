/*
 * Ties one key to at most one held load by forwarding to Addressables and keeping the operation it
 * returns; instances pass straight through.
 */
#include "engine/assets/AssetReference.h"

#include "engine/log/Debug.h"

namespace engine {

AsyncOperationHandle<SceneInstance> AssetReference::LoadSceneAsync(LoadSceneMode mode, bool activateOnLoad,
                                                                   int priority) {
    // The check logs the error itself. A released operation no longer counts as held, so the scene
    // can be loaded again after a successful unload.
    if (!HoldsOperation()) m_Operation = Addressables::LoadSceneAsync(m_Key, mode, activateOnLoad, priority);
    return AsyncOperationHandle<SceneInstance>(m_Operation.State());
}

AsyncOperationHandle<SceneInstance> AssetReference::UnLoadScene() {
    return Addressables::UnloadSceneAsync(AsyncOperationHandle<SceneInstance>(m_Operation.State()));
}

AsyncOperationHandle<GameObject*> AssetReference::InstantiateAsync(Transform* parent) const {
    return Addressables::InstantiateAsync(m_Key, parent);
}

bool AssetReference::ReleaseInstance(GameObject* instance) {
    return Addressables::ReleaseInstance(instance);
}

void AssetReference::ReleaseAsset() {
    if (!m_Operation.IsValid()) {
        Debug::LogWarning("Cannot release a null or unloaded asset.");
        return;
    }
    Addressables::Release(m_Operation);
    // Drops the shared state too, leaving the reference empty and ready for another load.
    m_Operation = {};
}

bool AssetReference::HoldsOperation() const {
    if (!m_Operation.IsValid()) return false;
    Debug::LogError(
        "Attempting to load AssetReference that has already been loaded. Handle is exposed through "
        "getter OperationHandle");
    return true;
}

}  // namespace engine
