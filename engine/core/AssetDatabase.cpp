/*
 * Owns the data assets in one list and wraps their enable and disable callbacks, so a standard
 * exception from one is logged and does not stop the operation.
 */
#include "engine/core/AssetDatabase.h"

#include <algorithm>

#include "engine/log/Debug.h"

namespace engine {
namespace {

std::vector<std::unique_ptr<DataAsset>>& Assets() {
    static std::vector<std::unique_ptr<DataAsset>> assets;
    return assets;
}

void Disable(DataAsset& asset) {
    try {
        asset.OnDisable();
    } catch (const std::exception& e) {
        Debug::LogException(e, &asset);
    }
}

}  // namespace

void AssetDatabase::Add(std::unique_ptr<DataAsset> asset) {
    DataAsset* raw = asset.get();
    // Stored before OnEnable runs, so the asset can already be found from there, and it stays
    // stored if OnEnable throws.
    Assets().push_back(std::move(asset));
    try {
        raw->OnEnable();
    } catch (const std::exception& e) {
        Debug::LogException(e, raw);
    }
}

// Returns a copy of the pointers, so adding assets does not disturb a caller's loop.
std::vector<DataAsset*> AssetDatabase::All() {
    std::vector<DataAsset*> all;
    for (const auto& asset : Assets()) all.push_back(asset.get());
    return all;
}

bool AssetDatabase::Unload(DataAsset* asset) {
    if (!asset || asset->neverUnload()) return false;
    auto& assets = Assets();
    auto it = std::find_if(assets.begin(), assets.end(), [asset](const auto& a) { return a.get() == asset; });
    if (it == assets.end()) return false;
    Disable(*asset);
    assets.erase(it);
    return true;
}

void AssetDatabase::Clear() {
    auto& assets = Assets();
    // All assets are disabled before the list is emptied, including those that neverUnload
    // protects from Unload.
    for (auto& asset : assets) Disable(*asset);
    assets.clear();
}

}  // namespace engine
