#pragma once

#include <exception>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/log/Debug.h"
#include "services/Core/Utility/TypeNames.h"

namespace Morvik {

// The concrete classes of every module that implement an interface, and instances of them.
class InterfaceInheritorFinder {
public:
    // Concrete implementers in module and registration order; the answer is a copy of the cached list.
    template <class T>
    static std::vector<engine::TypeInfo> FindAllInheritorsOf() {
        return FindAllInheritorsOf(TypeNames::Full<T>());
    }
    // A new T of the type; none when it has no parameterless factory, or (with a warning) when it fails.
    template <class T>
    static std::shared_ptr<T> CreateInstance(const engine::TypeInfo& type) {
        try {
            return engine::TypeRegistry::Create<T>(type.fullName);
        } catch (const std::exception& e) {
            engine::Debug::LogWarning("Could not create instance of " + type.shortName + ": " + e.what());
            return nullptr;
        }
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> CreateInstancesOfAllInheritors() {
        std::vector<std::shared_ptr<T>> instances;
        for (const engine::TypeInfo& type : FindAllInheritorsOf<T>())
            if (auto instance = CreateInstance<T>(type)) instances.push_back(std::move(instance));
        return instances;
    }
    static void ClearCache();

private:
    static std::vector<engine::TypeInfo> FindAllInheritorsOf(const std::string& interfaceType);

    static inline std::unordered_map<std::string, std::vector<engine::TypeInfo>> _typeCache;  // by interface
};

}  // namespace Morvik
