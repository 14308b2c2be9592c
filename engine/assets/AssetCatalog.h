#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/DataAsset.h"
#include "engine/core/Prefab.h"

namespace engine {

enum class AssetKind { Template, DataAsset, DataFile, Scene };

// What a key stands for.
struct AssetEntry {
    using Factory = std::function<std::unique_ptr<DataAsset>()>;

    AssetKind kind = AssetKind::Template;
    Prefab prefab;               // Template: the object template
    Factory factory;             // DataAsset: makes the asset on first load
    std::filesystem::path path;  // DataFile: the file read as text
    std::string sceneName;       // Scene: the name registered with the scene manager
};

// Keys of the keyed assets: object templates, data assets, data files and scenes. Adding a key again
// replaces its entry.
class AssetCatalog {
public:
    void AddTemplate(const std::string& key, Prefab prefab);
    void AddDataAsset(const std::string& key, AssetEntry::Factory factory);
    void AddDataFile(const std::string& key, std::filesystem::path path);
    void AddScene(const std::string& key, std::string sceneName);
    bool Contains(std::string_view key) const { return m_Entries.find(key) != m_Entries.end(); }
    // The entry of a key, or null; entries stay in place until replaced or cleared.
    AssetEntry* Find(std::string_view key);
    void Remove(std::string_view key);
    void Clear() { m_Entries.clear(); }

private:
    std::map<std::string, AssetEntry, std::less<>> m_Entries;  // by key
};

}  // namespace engine
