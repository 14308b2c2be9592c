#include "engine/assets/Resources.h"

#include <unordered_map>

#include "engine/log/Debug.h"

namespace engine {
namespace {

std::unordered_map<std::string, Resources::Loader>& Loaders() {
    static std::unordered_map<std::string, Resources::Loader> loaders;
    return loaders;
}

}  // namespace

DataAsset* Resources::LoadAsset(const std::string& name) {
    if (DataAsset* loaded = AssetDatabase::Find<DataAsset>(name)) return loaded;
    auto it = Loaders().find(name);
    if (it == Loaders().end()) return nullptr;
    std::unique_ptr<DataAsset> asset;
    try {
        asset = it->second();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
    if (!asset) return nullptr;
    asset->SetName(name);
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

}  // namespace engine
