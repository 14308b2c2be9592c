#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/TypeName.h"
#include "engine/core/TypeRegistry.h"

namespace Morvik {

// Names of types as messages and resource lookups use them ("Morvik.IAdService", "IAdService"): the
// type registry's entry when there is one, else the type's own namespace-qualified name.
class TypeNames {
public:
    template <class T>
    static std::string Full() {
        const engine::TypeInfo* info = engine::TypeRegistry::Of<T>();
        return info ? info->fullName : engine::QualifiedTypeName(typeid(T));
    }
    template <class T>
    static std::string Short() {
        const engine::TypeInfo* info = engine::TypeRegistry::Of<T>();
        return info ? info->shortName : engine::ShortTypeName(typeid(T));
    }
};

}  // namespace Morvik
