#pragma once

#include <string>

#include "engine/assets/Addressables.h"

namespace engine {

class GameObject;
class Transform;

// A reference to one keyed asset, as data assets and scenes store it: the key, plus the load operation it
// started (a data asset, template or scene), which it keeps until released. Instances it makes are not
// kept: each belongs to its caller.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string key) : m_Key(std::move(key)) {}

    const std::string& RuntimeKey() const { return m_Key; }
    // A key is set (it may still name nothing in the catalogue).
    bool RuntimeKeyIsValid() const { return !m_Key.empty(); }
    // The text form: the key.
    const std::string& ToString() const { return m_Key; }
    // Two references are equal when they name the same key.
    bool operator==(const AssetReference& other) const { return m_Key == other.m_Key; }

    // Loads the asset and keeps the operation; a second load while one is held logs an error and answers
    // the held operation.
    template <class T>
    AsyncOperationHandle<T*> LoadAssetAsync() {
        if (!HoldsOperation()) m_Operation = Addressables::LoadAssetAsync<T>(m_Key);
        return AsyncOperationHandle<T*>(m_Operation.State());
    }
    AsyncOperationHandle<SceneInstance> LoadSceneAsync(LoadSceneMode mode = LoadSceneMode::Additive,
                                                       bool activateOnLoad = true, int priority = 100);
    // Unloads the scene this reference loaded; the load operation is released once unloaded.
    AsyncOperationHandle<SceneInstance> UnLoadScene();
    // Builds a copy of the template under the parent; the caller owns the instance.
    AsyncOperationHandle<GameObject*> InstantiateAsync(Transform* parent = nullptr) const;
    // Destroys an instance this reference made and releases its operation.
    static bool ReleaseInstance(GameObject* instance);

    // The held load operation is valid (loaded or loading, not released).
    bool IsValid() const { return m_Operation.IsValid(); }
    bool IsDone() const { return m_Operation.IsDone(); }
    const AsyncOperationHandleBase& OperationHandle() const { return m_Operation; }
    // Releases the held load operation; without one it logs a warning.
    void ReleaseAsset();

private:
    // Logs the second-load error when an operation is held.
    bool HoldsOperation() const;

    std::string m_Key;                     // catalogue key
    AsyncOperationHandleBase m_Operation;  // the held load, shared with every copy of its handle
};

}  // namespace engine
