#pragma once

#include <string>
#include <typeindex>

#include "engine/core/Object.h"
#include "services/Core/Utility/TypeNames.h"

namespace Morvik {

// A type key of the service locator, usable at run time: identity, names for messages, and the check
// that an object is an instance of the type.
class ServiceType {
public:
    template <class T>
    static ServiceType Of() {
        return ServiceType(std::type_index(typeid(T)), &TypeNames::Full<T>, &CastTo<T>);
    }

    std::type_index id() const { return m_Id; }
    std::string FullName() const { return m_FullName(); }
    // The object as a pointer to the type, or null when it is not an instance of it.
    void* Cast(engine::Object* service) const { return service ? m_Cast(service) : nullptr; }

private:
    using NameFn = std::string (*)();
    using CastFn = void* (*)(engine::Object*);

    ServiceType(std::type_index id, NameFn fullName, CastFn cast)
        : m_Id(id), m_FullName(fullName), m_Cast(cast) {}
    template <class T>
    static void* CastTo(engine::Object* service) {
        return dynamic_cast<T*>(service);
    }

    std::type_index m_Id;  // exact identity of the key
    NameFn m_FullName;     // namespace-qualified name
    CastFn m_Cast;         // run-time instance check
};

}  // namespace Morvik
