#pragma once

#include <cstdint>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "services/Core/Utility/ServiceLocator/ServiceManager.h"
#include "services/Core/Utility/TypeNames.h"

namespace engine {
class GameObject;
}

namespace Morvik {

// Services by type at three levels: global, per scene, and on objects of a hierarchy. A lookup starts
// at one locator and walks outwards (ancestors, then the scene's locator, then the global one).
class ServiceLocator : public engine::Component {
public:
    static constexpr const char* k_globalServiceLocatorName = "ServiceLocator [Global]";

    // The global locator, found or created on first use; null only when it could not be configured.
    static ServiceLocator* Global();
    // The nearest locator on the component's object or its ancestors, else its scene's, else the global.
    static ServiceLocator* For(const engine::Component* component);
    // The locator of the component's scene, else the global one.
    static ServiceLocator* ForSceneOf(const engine::Component* component);
    // Forgets the global and scene locators (start-up, before any scene).
    static void ResetStatics();

    template <class T>
    ServiceLocator& Register(std::type_identity_t<T>* service) {
        services.Register<T>(service);
        return *this;
    }
    ServiceLocator& Register(const ServiceType& type, engine::Object* service) {
        services.Register(type, service);
        return *this;
    }

    // Walks outwards; false and none when no level has T.
    template <class T>
    bool TryGet(T*& service) {
        service = static_cast<T*>(FindOutwards(std::type_index(typeid(T))));
        return service != nullptr;
    }
    // Walks outwards; logs and answers none when no level has T.
    template <class T>
    T* Get() {
        T* service = nullptr;
        if (!TryGet(service)) LogCouldNotResolve(TypeNames::Full<T>());
        return service;
    }
    // Walks outwards; logs when no level has T. Answers this locator.
    template <class T>
    ServiceLocator& Get(T*& service) {
        if (!TryGet(service)) LogNotRegistered(TypeNames::Full<T>());
        return *this;
    }

    void OnDestroy() override;

private:
    friend class ServiceLocatorGlobal;
    friend class ServiceLocatorScene;

    void ConfigureAsGlobal(bool keepAcrossScenes);
    void ConfigureForScene();
    void* FindOutwards(std::type_index key);
    // The next locator outwards, or null from the global one.
    ServiceLocator* Next();
    static void LogCouldNotResolve(const std::string& fullName);
    static void LogNotRegistered(const std::string& fullName);

    ServiceManager services;  // this locator's registry

    static inline engine::Ref<ServiceLocator> global;  // the global locator
    static inline std::unordered_map<int32_t, engine::Ref<ServiceLocator>>
        sceneContainers;                                                 // scene -> locator
    static inline std::vector<engine::GameObject*> tmpSceneGameObjects;  // roots of a searched scene
};

}  // namespace Morvik
