#pragma once

#include "engine/core/Component.h"

namespace race {

// A solid obstacle that kills the car that hits it; a touch of the player's shield is the shield's.
class DestroyCarOnCollision : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace race
