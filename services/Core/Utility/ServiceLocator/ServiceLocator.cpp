/*
 * Resolves a service by walking from one locator outwards and stopping at the first live
 * registration. The global and scene locators sit in static handles, which bootstrappers fill
 * through ConfigureAsGlobal and ConfigureForScene; Global and ForSceneOf run a bootstrapper on
 * demand when the handle they need is still empty. OnDestroy takes a locator out of those statics
 * again, and ResetStatics empties them.
 */
#include "services/Core/Utility/ServiceLocator/ServiceLocator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "services/Core/Utility/ServiceLocator/ServiceLocatorGlobal.h"
#include "services/Core/Utility/ServiceLocator/ServiceLocatorScene.h"

namespace Morvik {

ServiceLocator* ServiceLocator::Global() {
    if (ServiceLocator* current = global.Get()) return current;
    auto* bootstrapper = engine::GameObject::FindObjectOfType<ServiceLocatorGlobal>();
    if (!bootstrapper) {
        engine::GameObject* host = engine::GameObject::Create(k_globalServiceLocatorName);
        // Added before the bootstrapper, whose Container would otherwise add a locator of its own.
        host->AddComponent<ServiceLocator>();
        bootstrapper = host->AddComponent<ServiceLocatorGlobal>();
    }
    // Inside a scene build the creation hook waits, so bootstrap here.
    bootstrapper->BootstrapOnDemand();
    // Read back from the handle because ConfigureAsGlobal sets it; it stays null when the
    // bootstrapper had already run and its locator is gone.
    return global.Get();
}

ServiceLocator* ServiceLocator::For(const engine::Component* component) {
    if (!component || !component->gameObject()) return Global();
    if (auto* nearest = component->gameObject()->GetComponentInParent<ServiceLocator>()) return nearest;
    return ForSceneOf(component);
}

ServiceLocator* ServiceLocator::ForSceneOf(const engine::Component* component) {
    if (!component || !component->gameObject()) return Global();
    const engine::Scene scene = component->gameObject()->scene();
    auto it = sceneContainers.find(scene.handle());
    if (it != sceneContainers.end()) {
        ServiceLocator* container = it->second.Get();
        // A scene locator asking through Next must not get itself, or the walk would end there and
        // miss the levels further out.
        if (container && container != component) return container;
    }
    tmpSceneGameObjects = scene.GetRootGameObjects();
    for (engine::GameObject* root : tmpSceneGameObjects) {
        auto* bootstrapper = root->GetComponent<ServiceLocatorScene>();
        if (!bootstrapper) continue;
        ServiceLocator* container = bootstrapper->Container();
        if (!container || container == component) continue;
        // Its Awake may not have run yet; if it has, this does nothing.
        bootstrapper->BootstrapOnDemand();
        return container;
    }
    return Global();
}

void ServiceLocator::ResetStatics() {
    global = nullptr;
    sceneContainers = {};
    tmpSceneGameObjects = {};
}

void ServiceLocator::ConfigureAsGlobal(bool keepAcrossScenes) {
    if (global.Get() == this) {
        engine::Debug::LogWarning("ServiceLocator.ConfigureAsGlobal: Already configured as global",
                                  gameObject());
        return;
    }
    // The first live global locator stays; a destroyed one reads as none and does not block a
    // successor.
    if (global.Get()) {
        engine::Debug::LogError(
            "ServiceLocator.ConfigureAsGlobal: Another ServiceLocator is already configured as global",
            gameObject());
        return;
    }
    global = this;
    if (keepAcrossScenes) engine::Object::DontDestroyOnLoad(gameObject());
}

void ServiceLocator::ConfigureForScene() {
    const int32_t scene = gameObject()->scene().handle();
    auto it = sceneContainers.find(scene);
    // An entry whose locator was destroyed counts as free and is overwritten below.
    if (it != sceneContainers.end() && it->second.Get()) {
        engine::Debug::LogError(
            "ServiceLocator.ConfigureForScene: Another ServiceLocator is already configured for this scene",
            gameObject());
        return;
    }
    sceneContainers[scene] = this;
}

void ServiceLocator::OnDestroy() {
    // Handles read as none once destruction has begun, so compare what they point at.
    if (global.Raw() == this) {
        global = nullptr;
        return;
    }
    // Erased by locator rather than by scene, so no scene handle has to be read during
    // destruction.
    std::erase_if(sceneContainers, [this](const auto& entry) { return entry.second.Raw() == this; });
}

void* ServiceLocator::FindOutwards(std::type_index key) {
    // Guards against a ring of misconfigured scene locators.
    std::vector<const ServiceLocator*> visited;
    for (ServiceLocator* locator = this; locator; locator = locator->Next()) {
        // With two scene roots A and B of which A is configured, A leads to B and B back to A; the
        // second visit to A ends the search with null.
        if (std::find(visited.begin(), visited.end(), locator) != visited.end()) return nullptr;
        visited.push_back(locator);
        if (void* service = locator->services.Find(key)) return service;
    }
    return nullptr;
}

ServiceLocator* ServiceLocator::Next() {
    if (global.Get() == this) return nullptr;
    // Starts at the parent, since a search from the own object would find this locator again.
    if (engine::Transform* parent = transform()->parent()) {
        if (auto* nearest = parent->gameObject()->GetComponentInParent<ServiceLocator>()) return nearest;
    }
    return ForSceneOf(this);
}

void ServiceLocator::LogCouldNotResolve(const std::string& fullName) {
    engine::Debug::LogError("Could not resolve type '" + fullName + "'.");
}

void ServiceLocator::LogNotRegistered(const std::string& fullName) {
    engine::Debug::LogError("ServiceLocator.Get: Service of type " + fullName + " not registered");
}

}  // namespace Morvik
