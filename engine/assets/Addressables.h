#pragma once

#include <any>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AsyncOperationHandle.h"
#include "engine/assets/SceneInstance.h"
#include "engine/core/SceneManager.h"

namespace engine {

class GameObject;
class Transform;

// How a key's loads behave in tests: frames until done, and an injected failure.
struct LoadSimulation {
    int latencyFrames = 1;                     // frame starts until the load finishes (at least 1)
    std::optional<std::string> failure;        // fail the load with this text
    std::optional<std::string> unloadFailure;  // fail a scene unload with this text
};

// Keyed assets: loads templates, data assets, data files and scenes by key, on the main thread. Every
// operation finishes at a later frame start and delivers its completion there.
class Addressables {
public:
    static AssetCatalog& Catalog();

    // Starts the initialisation once; loads started earlier wait for it and fail if it fails.
    static AsyncOperationHandle<void> InitializeAsync();

    // A data asset (shared per key, counted per load), a data file as a TextAsset, or a template (Prefab).
    template <class T>
    static AsyncOperationHandle<T*> LoadAssetAsync(const std::string& key) {
        return AsyncOperationHandle<T*>(
            StartLoad(key, [](const LoadedAsset& loaded) -> std::optional<std::any> {
                if constexpr (std::is_same_v<T, Prefab>) {
                    if (loaded.prefab) return detail::StoreResult<Prefab*>(loaded.prefab);
                } else {
                    if (auto* typed = dynamic_cast<T*>(loaded.asset)) return detail::StoreResult<T*>(typed);
                }
                return std::nullopt;
            }));
    }
    // Builds a copy of a template under the parent, keeping its local placement; the instance is tracked.
    static AsyncOperationHandle<GameObject*> InstantiateAsync(const std::string& key,
                                                              Transform* parent = nullptr);
    static AsyncOperationHandle<SceneInstance> LoadSceneAsync(const std::string& key,
                                                              LoadSceneMode mode = LoadSceneMode::Additive,
                                                              bool activateOnLoad = true, int priority = 100);
    // Unloads a scene loaded by key and releases its load operation once unloaded.
    static AsyncOperationHandle<SceneInstance> UnloadSceneAsync(
        const AsyncOperationHandle<SceneInstance>& handle);
    static AsyncOperationHandle<SceneInstance> UnloadSceneAsync(const SceneInstance& scene);

    // Releases an operation: cancels it while running, destroys an instantiated object, unloads a loaded
    // scene, drops a data asset's load count. Every copy of the handle turns invalid.
    static void Release(const AsyncOperationHandleBase& handle);
    // Destroys an instance made by InstantiateAsync and releases its operation; false when not tracked.
    static bool ReleaseInstance(GameObject* instance);

    // Test controls, cleared by Engine::Reset.
    static void Simulate(const std::string& key, LoadSimulation simulation);
    static void SimulateInitialize(LoadSimulation simulation);

private:
    struct LoadedAsset {
        DataAsset* asset = nullptr;  // a data asset or data file
        Prefab* prefab = nullptr;    // a template
    };
    using Convert = std::function<std::optional<std::any>(const LoadedAsset&)>;
    static std::shared_ptr<OperationState> StartLoad(const std::string& key, Convert convert);
};

}  // namespace engine
