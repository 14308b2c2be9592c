/*
 * Looks assets up by name in the asset database, falls back on registered loaders, and frees
 * unheld assets on request. A loader's result goes into the database under the requested name, so
 * later loads find it there without running the loader again while it stays loaded. Unloading does
 * not happen inside the call: the sweep is handed to OperationScheduler.
 */
#include "engine/assets/Resources.h"

#include <unordered_map>
#include <vector>

#include "engine/assets/OperationScheduler.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

std::unordered_map<std::string, Resources::Loader>& Loaders() {
    static std::unordered_map<std::string, Resources::Loader> loaders;
    return loaders;
}

// Only the asset itself shares its liveness flag: no handle watches it.
bool Unused(const DataAsset& asset) {
    return !asset.neverUnload() && !asset.IsDestroyed() && asset.Life().use_count() == 1;
}

// Frees the unused assets until none is left, since a freed asset drops the handles it held.
void SweepUnused() {
    bool freed = true;
    // Another pass follows only if the last one freed something, so the loop ends. If A holds B
    // and B holds C, up to three passes may be needed to free them.
    while (freed) {
        freed = false;
        for (DataAsset* asset : AssetDatabase::All())
            if (Unused(*asset) && AssetDatabase::Unload(asset)) freed = true;
    }
}

}  // namespace

DataAsset* Resources::LoadAsset(const std::string& name) {
    if (DataAsset* loaded = AssetDatabase::Find<DataAsset>(name)) return loaded;
    auto it = Loaders().find(name);
    if (it == Loaders().end()) return nullptr;
    std::unique_ptr<DataAsset> asset;
    try {
        // A loader that throws leaves the pointer null, so it ends as a miss like a loader that
        // returns nothing.
        asset = it->second();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
    if (!asset) return nullptr;
    asset->SetName(name);
    // The plain pointer is taken before ownership moves to the database, which empties the unique
    // pointer.
    DataAsset* raw = asset.get();
    AssetDatabase::Add(std::move(asset));
    return raw;
}

bool Resources::Exists(const std::string& name) {
    return Loaders().count(name) != 0 || AssetDatabase::Find<DataAsset>(name) != nullptr;
}

void Resources::RegisterLoader(const std::string& name, Loader loader) { Loaders()[name] = std::move(loader); }
void Resources::UnregisterLoader(const std::string& name) { Loaders().erase(name); }
void Resources::ClearLoaders() { Loaders().clear(); }

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    auto operation = std::make_shared<AsyncOperation>();
    // The lambda holds the operation by shared pointer, so it lives until the sweep even if the
    // caller drops the result.
    OperationScheduler::Start("UnloadUnusedAssets", 1, 0, [operation](OperationState& state) {
        SweepUnused();
        state.Succeed({});
        operation->SetProgress(1.0f);
        operation->Complete();
    });
    return operation;
}

}  // namespace engine
