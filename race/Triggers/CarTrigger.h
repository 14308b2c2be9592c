#pragma once

#include "core/GameUtilities/GameConfig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace race {

class CarActor;

// What the track triggers see of a collider entering them.
class CarTrigger {
public:
    // The race actor on the rigid body of a collider tagged "Car"; none for other colliders and for
    // bodies without an actor.
    static CarActor* Actor(const engine::Collider& other);
    // The component T on the rigid body of a collider tagged "Car"; none for other colliders and for
    // bodies without one.
    template <class T>
    static T* OnCarBody(const engine::Collider& other) {
        if (!other.CompareTag(core::GameConfig::CAR_TAG)) return nullptr;
        const engine::Rigidbody* body = other.attachedRigidbody();
        return body ? body->GetComponent<T>() : nullptr;
    }
};

}  // namespace race
