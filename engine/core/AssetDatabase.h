#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"

namespace engine {

// Owns the loaded data assets; finds them by name and type.
class AssetDatabase {
public:
    // Creates an asset, keeps it, and runs its OnEnable.
    template <class T, class... A>
    static T* Create(std::string name, A&&... args) {
        auto asset = std::make_unique<T>(std::forward<A>(args)...);
        asset->SetName(std::move(name));
        T* raw = asset.get();
        Add(std::move(asset));
        return raw;
    }
    template <class T>
    static T* Find(const std::string& name) {
        for (DataAsset* asset : All())
            if (asset->name() == name)
                if (auto* typed = dynamic_cast<T*>(asset)) return typed;
        return nullptr;
    }
    // The asset of this name and type, created without arguments when there is none.
    template <class T>
    static T& FindOrCreate(const std::string& name) {
        if (T* known = Find<T>(name)) return *known;
        return *Create<T>(name);
    }
    template <class T>
    static T* FindFirst() {
        for (DataAsset* asset : All())
            if (auto* typed = dynamic_cast<T*>(asset)) return typed;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> found;
        for (DataAsset* asset : All())
            if (auto* typed = dynamic_cast<T*>(asset)) found.push_back(typed);
        return found;
    }
    static void Add(std::unique_ptr<DataAsset> asset);
    static std::vector<DataAsset*> All();
    // Runs OnDisable and frees the asset, unless it never unloads.
    static bool Unload(DataAsset* asset);
    // Disables and frees every asset (tests and shutdown).
    static void Clear();
};

}  // namespace engine
