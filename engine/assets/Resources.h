#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/AssetDatabase.h"

namespace engine {

// Assets by name, like a resources folder: a loaded asset of the name, else one made by the loader
// registered for that name (kept afterwards). Answers none on a miss.
class Resources {
public:
    using Loader = std::function<std::unique_ptr<DataAsset>()>;

    template <class T>
    static T* Load(const std::string& name) {
        return dynamic_cast<T*>(LoadAsset(name));
    }
    // Whether an asset of the name is loaded or loadable; caches nothing and is cheap.
    static bool Exists(const std::string& name);
    // Registers how to make the asset of a name on first load (the composition root does this).
    static void RegisterLoader(const std::string& name, Loader loader);
    static void UnregisterLoader(const std::string& name);
    static void ClearLoaders();

private:
    static DataAsset* LoadAsset(const std::string& name);
};

}  // namespace engine
