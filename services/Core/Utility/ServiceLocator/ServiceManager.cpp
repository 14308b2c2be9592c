/*
 * Keeps service pointers under exact type keys and hands them out only while they live. Both
 * Register forms end in Add, and Add and Find share the IsLive test, so a destroyed engine object
 * needs no unregistering.
 */
#include "services/Core/Utility/ServiceLocator/ServiceManager.h"

#include "engine/log/Debug.h"

namespace Morvik {

ServiceManager& ServiceManager::Register(const ServiceType& type, engine::Object* service) {
    void* typed = type.Cast(service);
    // A null service also ends here with this error, while the typed Register ignores null
    // silently.
    if (!typed) {
        engine::Debug::LogError("Type of service does not match type of service interface");
        return *this;
    }
    Add(type.id(), type.FullName(), typed, service->Life());
    return *this;
}

void* ServiceManager::Find(std::type_index key) const {
    auto it = services.find(key);
    return it != services.end() && IsLive(it->second) ? it->second.service : nullptr;
}

bool ServiceManager::IsLive(const Entry& entry) {
    // Without a life record the service is not known as an engine object and counts as live for
    // good.
    return entry.service && (!entry.life || entry.life->alive.load(std::memory_order_acquire));
}

void ServiceManager::Add(std::type_index key, const std::string& fullName, void* service,
                         std::shared_ptr<engine::ObjectLife> life) {
    if (!service) return;
    auto [it, inserted] = services.try_emplace(key);
    if (!inserted && IsLive(it->second)) {
        engine::Debug::LogError("ServiceManager.Register: Service of type " + fullName +
                                " already registered");
        return;
    }
    it->second = Entry{service, std::move(life)};
}

void ServiceManager::LogNotRegistered(const std::string& fullName) {
    engine::Debug::LogError("ServiceManager.Get: Service of type " + fullName + " not registered");
}

}  // namespace Morvik
