#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
struct Collision;
}  // namespace engine

namespace race {

class CollisionEventChannelSO;

// A street obstacle: it hits the player's car once, through the collision channel, and turns traffic
// cars that reach its trigger into another lane.
class StreetRacingObstacle : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    // ------------------------------------------------------------------ set in the editor
    engine::Ref<engine::Collider> coll;  // its solid collider, off after the hit
    CollisionEventChannelSO* carCollisionChannel = nullptr;
};

}  // namespace race
