#pragma once

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"
#include "engine/log/Debug.h"
#include "services/Core/Utility/TypeNames.h"

namespace Morvik {

// Base of the SDK's settings assets: one asset per settings class T, found in the resources under T's
// short name.
template <class T>
class ScriptableSetting : public engine::DataAsset {
public:
    // The cached asset, loaded on demand; none (and a console line) while the resources lack it.
    static T* Instance() {
        if (T* cached = _instance.Get()) return cached;
        const std::string name = TypeNames::Short<T>();
        T* loaded = engine::Resources::Load<T>(name);
        if (!loaded) {
            engine::Debug::Log("Failed to get instance of " + name);
            return nullptr;
        }
        _instance = loaded;
        return loaded;
    }
    // Whether the resources hold the asset; never fills the cache.
    static bool IsExist() { return engine::Resources::Load<T>(TypeNames::Short<T>()) != nullptr; }

private:
    static inline engine::Ref<T> _instance;  // the loaded asset, none until the first hit
};

}  // namespace Morvik
