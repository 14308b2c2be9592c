#pragma once

namespace engine {
class Collider;
}

namespace race {

class CarActor;

// What the track triggers see of a collider entering them.
class CarTrigger {
public:
    // The race actor on the rigid body of a collider tagged "Car"; none for other colliders and for
    // bodies without an actor.
    static CarActor* Actor(const engine::Collider& other);
};

}  // namespace race
