#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Object.h"
#include "services/Core/Utility/ServiceLocator/ServiceType.h"
#include "services/Core/Utility/TypeNames.h"

namespace Morvik {

// The registry of one locator: one service per exact type key; the first registration of a key wins.
// A service that is an engine object and has been destroyed reads as absent, and its key is free again.
class ServiceManager {
public:
    // Key T; the type check is the compiler's.
    template <class T>
    ServiceManager& Register(std::type_identity_t<T>* service) {
        Add(std::type_index(typeid(T)), TypeNames::Full<T>(), service, LifeOf(service));
        return *this;
    }
    // Run-time key: logs and registers nothing when the service is not an instance of the type.
    ServiceManager& Register(const ServiceType& type, engine::Object* service);

    template <class T>
    bool TryGet(T*& service) const {
        service = static_cast<T*>(Find(std::type_index(typeid(T))));
        return service != nullptr;
    }
    // This manager only; logs and answers none when T is not registered here.
    template <class T>
    T* Get() const {
        T* service = nullptr;
        if (!TryGet(service)) LogNotRegistered(TypeNames::Full<T>());
        return service;
    }

    // The service under a key, or null.
    void* Find(std::type_index key) const;

private:
    struct Entry {
        void* service = nullptr;                   // the service as the key's type
        std::shared_ptr<engine::ObjectLife> life;  // liveness when it is an engine object, else null
    };

    template <class T>
    static std::shared_ptr<engine::ObjectLife> LifeOf(T* service) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* object = dynamic_cast<const engine::Object*>(service)) return object->Life();
        }
        return nullptr;
    }
    static bool IsLive(const Entry& entry);
    void Add(std::type_index key, const std::string& fullName, void* service,
             std::shared_ptr<engine::ObjectLife> life);
    static void LogNotRegistered(const std::string& fullName);

    std::unordered_map<std::type_index, Entry> services;  // type key -> service
};

}  // namespace Morvik
