/*
 * Turns requests by key into scheduled operations whose work runs later, in a callback that ends
 * in Succeed or Fail. Loads and instantiations pass through StartKeyed, which makes them wait for
 * one shared initialisation and applies the test control of the key. Work that makes an instance,
 * counts a data asset or loads a scene leaves a record in the shared state before it succeeds. The
 * release and unload functions search those records by operation, object or scene to find what
 * they must undo.
 */
#include "engine/assets/Addressables.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/assets/OperationScheduler.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResettableState.h"
#include "engine/core/TextFile.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

// Links both ways: Release finds the object by its operation, ReleaseInstance finds the operation
// by its object. The object is held weakly, so one destroyed elsewhere reads as null.
struct TrackedInstance {
    Ref<GameObject> instance;            // the object made by the operation
    std::shared_ptr<OperationState> op;  // its instantiate operation
};

struct LoadedData {
    Ref<DataAsset> asset;  // shared by every load of the key
    int loads = 0;         // loads not yet released
};

struct AddressablesState {
    std::shared_ptr<OperationState> init;                            // the initialisation, once started
    LoadSimulation initSimulation;                                   // test control of the initialisation
    std::map<std::string, LoadSimulation, std::less<>> simulations;  // test controls by key
    std::vector<TrackedInstance> instances;                          // objects made by InstantiateAsync
    std::map<std::string, LoadedData, std::less<>> data;             // loaded data assets by key
    // One entry per successful data load, not per key, so a key may appear several times and each
    // operation gives back just its own count.
    std::vector<std::pair<std::shared_ptr<OperationState>, std::string>> assetLoads;  // loads holding a count
    std::vector<std::pair<std::shared_ptr<OperationState>, Scene>> sceneLoads;        // scenes loaded by key
};

AddressablesState& State() {
    return ResettableState<AddressablesState>();
}

// The keys; kept across resets like scene builders.
AssetCatalog& KeyCatalog() {
    static AssetCatalog catalog;
    return catalog;
}

// A key without a test control gets the defaults: one frame of latency and no failure.
LoadSimulation SimulationOf(std::string_view key) {
    const auto& simulations = State().simulations;
    auto it = simulations.find(key);
    return it == simulations.end() ? LoadSimulation{} : it->second;
}

// The first caller starts the initialisation and later ones share it. A failed one stays in place
// and is not retried, so keyed operations keep failing until the state is reset.
std::shared_ptr<OperationState> EnsureInitialisation() {
    AddressablesState& s = State();
    if (!s.init) {
        const LoadSimulation simulation = s.initSimulation;
        s.init = OperationScheduler::Start("Initialize", simulation.latencyFrames, 0,
                                           [simulation](OperationState& op) {
                                               if (simulation.failure) {
                                                   op.Fail(*simulation.failure);
                                               } else {
                                                   op.Succeed({});
                                               }
                                           });
    }
    return s.init;
}

// Fails the operation when the initialisation failed.
bool Initialised(OperationState& op) {
    // Read when the operation runs, so it also catches an initialisation that had failed before
    // the request and was therefore not waited for.
    const auto& init = State().init;
    if (init && init->status() == AsyncOperationStatus::Failed) {
        op.Fail("Addressables could not be initialised: " + init->exception());
        return false;
    }
    return true;
}

// Starts a keyed operation: it waits for the initialisation, then for the key's latency; an injected
// failure ends it before any work.
std::shared_ptr<OperationState> StartKeyed(const std::string& what, const std::string& key, int priority,
                                           std::function<void(OperationState&)> work) {
    // Read once at the start and carried by the operation, so a later Simulate call does not
    // change one already under way.
    const LoadSimulation simulation = SimulationOf(key);
    std::shared_ptr<OperationState> gate = EnsureInitialisation();
    if (gate->isDone()) gate.reset();
    return OperationScheduler::Start(
        what + " " + key, simulation.latencyFrames, priority,
        [failure = simulation.failure, work = std::move(work)](OperationState& op) {
            // Tested before the injected failure: with both set, the operation reports the
            // initialisation error.
            if (!Initialised(op)) return;
            if (failure) {
                op.Fail(*failure);
                return;
            }
            work(op);
        },
        std::move(gate));
}

// Wraps an error known at the call in an ordinary operation, so the caller meets it through the
// handle like any other failure.
std::shared_ptr<OperationState> StartFailed(const std::string& what, std::string exception) {
    return OperationScheduler::Start(
        what, 1, 0, [exception = std::move(exception)](OperationState& op) { op.Fail(exception); });
}

std::string InvalidKey(const std::string& key) {
    return "Invalid key '" + key + "': no such keyed asset.";
}

// The data asset of a key, made on first use; answers null and sets the reason on failure.
DataAsset* AcquireData(const std::string& key, const AssetEntry& entry, std::string& error) {
    // Indexing creates an empty record on first use. Map elements stay in place when others are
    // inserted, so the reference holds even if the factory causes more keys to be loaded.
    LoadedData& loaded = State().data[key];
    // The reference is weak: an asset destroyed elsewhere reads as null and is made again.
    if (DataAsset* asset = loaded.asset.Get()) return asset;
    std::unique_ptr<DataAsset> made;
    if (entry.kind == AssetKind::DataFile) {
        std::optional<std::string> text = ReadTextFile(entry.path);
        if (!text) {
            error = "Could not read the data file '" + entry.path.string() + "' of key '" + key + "'.";
            return nullptr;
        }
        made = std::make_unique<TextAsset>(std::move(*text));
    } else if (entry.factory) {
        // A factory that throws a standard exception leaves the pointer null and so ends in the
        // same error as a missing factory or one that answers null.
        try {
            made = entry.factory();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
    if (!made) {
        error = "The data asset of key '" + key + "' could not be made.";
        return nullptr;
    }
    made->SetName(key);
    // Taken before ownership moves to the asset database; the record itself never owns the asset.
    DataAsset* raw = made.get();
    AssetDatabase::Add(std::move(made));
    loaded.asset = raw;
    return raw;
}

// Gives back one load. With two loads held, the first call lowers the count from 2 to 1 and
// returns; the second reaches 0 and unloads the asset.
void ReleaseData(const std::string& key) {
    auto& data = State().data;
    auto it = data.find(key);
    if (it == data.end() || --it->second.loads > 0) return;
    // If the database refuses the unload, the record stays and a later load finds the same asset.
    // If the asset is already gone, only the record is dropped.
    if (DataAsset* asset = it->second.asset.Get(); asset && !AssetDatabase::Unload(asset)) return;
    data.erase(it);
}

// For scenes that go away without a release of their load operation. Operations are marked before
// the records are erased, since the records are what leads to them.
void ForgetSceneLoads(Scene scene) {
    auto& loads = State().sceneLoads;
    for (auto& [op, loaded] : loads)
        if (loaded == scene) op->MarkReleased();
    std::erase_if(loads, [&](const auto& entry) { return entry.second == scene; });
}

}  // namespace

AssetCatalog& Addressables::Catalog() {
    return KeyCatalog();
}

AsyncOperationHandle<void> Addressables::InitializeAsync() {
    return AsyncOperationHandle<void>(EnsureInitialisation());
}

// The key is looked up when the work runs, not at the call, so an entry added or replaced in
// between is the one used. The convert function then checks the requested type.
std::shared_ptr<OperationState> Addressables::StartLoad(const std::string& key, Convert convert) {
    return StartKeyed("Load", key, 0, [key, convert = std::move(convert)](OperationState& op) {
        AssetEntry* entry = KeyCatalog().Find(key);
        if (!entry) {
            op.Fail(InvalidKey(key));
            return;
        }
        LoadedAsset loaded;
        std::string error;
        switch (entry->kind) {
            case AssetKind::Template:
                // Points at the catalogue's own template. No count is taken, so releasing a
                // template load ends just the operation.
                loaded.prefab = &entry->prefab;
                break;
            case AssetKind::DataAsset:
            case AssetKind::DataFile:
                loaded.asset = AcquireData(key, *entry, error);
                if (!loaded.asset) {
                    op.Fail(error);
                    return;
                }
                break;
            case AssetKind::Scene:
                op.Fail("Key '" + key + "' is a scene: load it with LoadSceneAsync.");
                return;
        }
        std::optional<std::any> result = convert(loaded);
        if (!result) {
            op.Fail("The asset of key '" + key + "' is not of the requested type.");
            return;
        }
        // Counted only after the type check, so a failed request holds nothing. Count and record
        // rise together because Release makes one ReleaseData call per record.
        if (loaded.asset) {
            State().data[key].loads++;
            State().assetLoads.emplace_back(op.shared_from_this(), key);
        }
        op.Succeed(std::move(*result));
    });
}

AsyncOperationHandle<GameObject*> Addressables::InstantiateAsync(const std::string& key, Transform* parent) {
    // The weak reference is null both when no parent was asked for and when the parent died while
    // waiting. This flag tells them apart; without it the second case would build an object with
    // no parent.
    const bool underParent = parent != nullptr;
    return AsyncOperationHandle<GameObject*>(StartKeyed(
        "Instantiate", key, 0, [key, underParent, parentRef = Ref<Transform>(parent)](OperationState& op) {
            AssetEntry* entry = KeyCatalog().Find(key);
            if (!entry || entry->kind != AssetKind::Template) {
                op.Fail(entry ? "Key '" + key + "' is not an object template." : InvalidKey(key));
                return;
            }
            if (underParent && !parentRef) {
                op.Fail("The parent of '" + key + "' was destroyed before it was instantiated.");
                return;
            }
            GameObject* instance = Instantiate(entry->prefab, parentRef.Get(), false);
            if (!instance) {
                op.Fail("The template of key '" + key + "' could not be instantiated.");
                return;
            }
            auto& instances = State().instances;
            // Sweeps out instances destroyed without a release, so dead entries do not pile up.
            std::erase_if(instances, [](const TrackedInstance& t) { return !t.instance; });
            instances.push_back({instance, op.shared_from_this()});
            op.Succeed(detail::StoreResult<GameObject*>(instance));
        }));
}

// Builds the new scene dormant before touching the others, so a failed build leaves the loaded
// scenes as they were.
AsyncOperationHandle<SceneInstance> Addressables::LoadSceneAsync(const std::string& key, LoadSceneMode mode,
                                                                 bool activateOnLoad, int priority) {
    return AsyncOperationHandle<SceneInstance>(
        StartKeyed("LoadScene", key, priority, [key, mode, activateOnLoad](OperationState& op) {
            AssetEntry* entry = KeyCatalog().Find(key);
            if (!entry || entry->kind != AssetKind::Scene) {
                op.Fail(entry ? "Key '" + key + "' is not a scene." : InvalidKey(key));
                return;
            }
            const Scene scene = SceneManager::BuildDormant(entry->sceneName);
            if (!scene.IsValid()) {
                op.Fail("The scene of key '" + key + "' could not be built.");
                return;
            }
            if (mode == LoadSceneMode::Single) {
                // Gathered first, because unloading while counting up could shift the indices.
                // With scenes A, B and the new N, the list holds A and B.
                std::vector<Scene> others;
                for (int i = 0; i < SceneManager::sceneCount(); ++i)
                    if (!(SceneManager::GetSceneAt(i) == scene))
                        others.push_back(SceneManager::GetSceneAt(i));
                for (Scene other : others) {
                    ForgetSceneLoads(other);
                    SceneManager::UnloadScene(other);
                }
                SceneManager::SetActiveScene(scene);
            }
            State().sceneLoads.emplace_back(op.shared_from_this(), scene);
            // Without activation the scene stays dormant and sceneLoaded is not raised here, yet
            // in Single mode the other scenes are already unloaded.
            if (activateOnLoad) {
                SceneManager::Activate(scene);
                SceneManager::sceneLoaded.Raise(scene, mode);
            }
            op.Succeed(detail::StoreResult(SceneInstance(scene, key, mode)));
        }));
}

AsyncOperationHandle<SceneInstance> Addressables::UnloadSceneAsync(
    const AsyncOperationHandle<SceneInstance>& handle) {
    // A load that is still running, has failed or was already released ends here.
    if (!handle.IsValid() || handle.Status() != AsyncOperationStatus::Succeeded)
        return AsyncOperationHandle<SceneInstance>(StartFailed(
            "UnloadScene", "Cannot unload a scene whose load operation is invalid or unfinished."));
    return UnloadSceneAsync(handle.Result());
}

// Goes straight to the scheduler, so an unload neither waits for the initialisation nor fails with
// it. The key serves to find the test control.
AsyncOperationHandle<SceneInstance> Addressables::UnloadSceneAsync(const SceneInstance& instance) {
    const LoadSimulation simulation = SimulationOf(instance.key());
    return AsyncOperationHandle<SceneInstance>(
        OperationScheduler::Start("UnloadScene " + instance.scene().name(), simulation.latencyFrames, 0,
                                  [instance, failure = simulation.unloadFailure](OperationState& op) {
                                      const Scene scene = instance.scene();
                                      // Comes before the unload, so an injected failure leaves the
                                      // scene loaded and its load handle valid.
                                      if (failure) {
                                          op.Fail(*failure);
                                      } else if (!scene.IsValid()) {
                                          op.Fail("The scene to unload is not loaded.");
                                      } else if (!SceneManager::UnloadScene(scene)) {
                                          op.Fail("Scene '" + scene.name() + "' could not be unloaded.");
                                      } else {
                                          // Done only after a successful unload; otherwise the
                                          // load operation stays held and the unload can be tried
                                          // again.
                                          ForgetSceneLoads(scene);
                                          op.Succeed(detail::StoreResult(instance));
                                      }
                                  }));
}

// Searches all three record lists without asking what kind of operation it has; lists with no
// match are left alone.
void Addressables::Release(const AsyncOperationHandleBase& handle) {
    if (!handle.IsValid()) {
        Debug::LogWarning("Attempting to release an invalid operation handle.");
        return;
    }
    const std::shared_ptr<OperationState>& op = handle.State();
    AddressablesState& s = State();
    // Comes first, so an operation still running cannot add records after the lists have been
    // searched.
    OperationScheduler::Cancel(op);
    for (const TrackedInstance& tracked : s.instances)
        if (tracked.op == op && tracked.instance) Object::Destroy(tracked.instance.Get());
    std::erase_if(s.instances, [&](const TrackedInstance& t) { return t.op == op; });
    for (auto it = s.assetLoads.begin(); it != s.assetLoads.end();) {
        if (it->first == op) {
            // Copied because the erase destroys the string that ReleaseData needs.
            const std::string key = it->second;
            it = s.assetLoads.erase(it);
            ReleaseData(key);
        } else {
            ++it;
        }
    }
    // The scenes are copied out and their records erased before any unload, so nothing the unload
    // sets off can disturb a list being walked.
    std::vector<Scene> scenes;
    for (const auto& [loadOp, scene] : s.sceneLoads)
        if (loadOp == op) scenes.push_back(scene);
    std::erase_if(s.sceneLoads, [&](const auto& entry) { return entry.first == op; });
    for (Scene scene : scenes)
        if (scene.IsValid()) SceneManager::UnloadScene(scene);
    op->MarkReleased();
}

// Answers false on a second release of the same object too, since the first removes its record.
bool Addressables::ReleaseInstance(GameObject* instance) {
    if (!instance) return false;
    auto& instances = State().instances;
    auto it = std::find_if(instances.begin(), instances.end(),
                           [&](const TrackedInstance& t) { return t.instance.Get() == instance; });
    if (it == instances.end()) return false;
    // A copy, because erasing the record destroys its pointer while the operation must still be
    // marked.
    const std::shared_ptr<OperationState> op = it->op;
    instances.erase(it);
    Object::Destroy(instance);
    op->MarkReleased();
    return true;
}

void Addressables::Simulate(const std::string& key, LoadSimulation simulation) {
    State().simulations[key] = std::move(simulation);
}

// Takes effect only before the initialisation starts, since its settings are copied at that point.
void Addressables::SimulateInitialize(LoadSimulation simulation) {
    State().initSimulation = std::move(simulation);
}

}  // namespace engine
