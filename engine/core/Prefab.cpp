/*
 * Turns a prefab into a live object tree. Both Instantiate overloads go through Build, which
 * creates the root, runs the builder on it and then calls the overload's own placement step.
 * Placement comes before EndBuild, so components wake with their parent and position already set.
 */
#include "engine/core/Prefab.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

// Builds the root with activation held back, places it, then lets it wake.
template <class Place>
GameObject* Build(const Prefab& prefab, Place&& place) {
    if (!prefab) {
        Debug::LogError("The Object you want to instantiate is null.");
        return nullptr;
    }
    Engine::BeginBuild();
    GameObject* root = GameObject::Create(prefab.name);
    try {
        prefab.build(*root);
    } catch (const std::exception& e) {
        // A builder that throws a std::exception leaves a partly filled root, which is still
        // placed, woken and returned. Catching it here also lets EndBuild match the BeginBuild
        // above.
        Debug::LogException(e);
    }
    place(*root->transform());
    Engine::EndBuild();
    return root;
}

}  // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent, bool worldPositionStays) {
    return Build(prefab, [&](Transform& t) {
        if (parent) t.SetParent(parent, worldPositionStays);
    });
}

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    return Build(prefab, [&](Transform& t) {
        if (parent) t.SetParent(parent, false);
        // Set after parenting, so the given pose has the last word on where the root ends up.
        t.SetPositionAndRotation(position, rotation);
    });
}

}  // namespace engine
