#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/AssetDatabase.h"
#include "engine/core/AsyncOperation.h"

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
    // Frees, at the next frame start, every data asset that may unload and that nothing holds any more:
    // no weak handle (Ref) and no keyed load. An asset freed this way lets go of what it held, so those go
    // in the same pass. The operation is done once the pass has run.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

private:
    static DataAsset* LoadAsset(const std::string& name);
};

}  // namespace engine
