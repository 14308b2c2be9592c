#pragma once

#include <functional>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;
class Transform;

// An object template: a builder that fills a fresh root object (components, fields, children).
struct Prefab {
    std::string name;                         // the root's name
    std::function<void(GameObject&)> build;   // fills the root
    explicit operator bool() const { return static_cast<bool>(build); }
};

// Builds a copy of the template under the parent (local placement kept as the builder set it).
// Its components are awoken and enabled only once the whole template is built.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

}  // namespace engine
