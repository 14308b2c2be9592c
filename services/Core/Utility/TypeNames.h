#pragma once

#include <string>

#include "engine/core/TypeRegistry.h"

namespace Morvik {

// Names of types as messages and resource lookups use them, read from the engine's type registry
// (the one table of names: "Morvik.IAdService" and "IAdService").
class TypeNames {
public:
    template <class T>
    static std::string Full() {
        return engine::TypeRegistry::NameOf<T>();
    }
    template <class T>
    static std::string Short() {
        const engine::TypeInfo* info = engine::TypeRegistry::Of<T>();
        return info ? info->shortName : engine::TypeRegistry::NameOf<T>();
    }
};

}  // namespace Morvik
