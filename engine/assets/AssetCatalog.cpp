/*
 * Keeps one entry per key in a sorted map. Each adding function builds a fresh entry with its kind
 * and the one field that kind uses, then assigns it over any earlier one, so no field of an old
 * kind lingers.
 */
#include "engine/assets/AssetCatalog.h"

namespace engine {

void AssetCatalog::AddTemplate(const std::string& key, Prefab prefab) {
    AssetEntry entry;
    entry.kind = AssetKind::Template;
    entry.prefab = std::move(prefab);
    m_Entries[key] = std::move(entry);
}

void AssetCatalog::AddDataAsset(const std::string& key, AssetEntry::Factory factory) {
    AssetEntry entry;
    entry.kind = AssetKind::DataAsset;
    entry.factory = std::move(factory);
    m_Entries[key] = std::move(entry);
}

void AssetCatalog::AddDataFile(const std::string& key, std::filesystem::path path) {
    AssetEntry entry;
    entry.kind = AssetKind::DataFile;
    entry.path = std::move(path);
    m_Entries[key] = std::move(entry);
}

void AssetCatalog::AddScene(const std::string& key, std::string sceneName) {
    AssetEntry entry;
    entry.kind = AssetKind::Scene;
    entry.sceneName = std::move(sceneName);
    m_Entries[key] = std::move(entry);
}

// The pointer leads into the map: it survives the adding of other keys but not the removal of its
// own.
AssetEntry* AssetCatalog::Find(std::string_view key) {
    auto it = m_Entries.find(key);
    return it == m_Entries.end() ? nullptr : &it->second;
}

void AssetCatalog::Remove(std::string_view key) {
    auto it = m_Entries.find(key);
    if (it != m_Entries.end()) m_Entries.erase(it);
}

}  // namespace engine
