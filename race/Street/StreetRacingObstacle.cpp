/*
 * Answers two kinds of contact: a solid hit by the player's car is logged, sent over the channel
 * and then closed off by disabling the collider, while a traffic car entering the trigger is told
 * through TriggerObstacle.
 */
#include "race/Street/StreetRacingObstacle.h"

#include "core/GameUtilities/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "race/Street/CollisionEventChannelSO.h"
#include "race/Street/StreetRacingTracking.h"
#include "race/StreetTraffic/AIStreetMovement.h"

namespace race {

void StreetRacingObstacle::OnCollisionEnter(const engine::Collision& collision) {
    const engine::Collider* other = collision.collider;
    if (!other || other->gameObject()->layer() != core::GameConfig::CAR_STREET_RACING_LAYER) return;
    StreetRacingTracking::CarHitObstacle(false);
    const engine::Transform* car = collision.transform();
    // front() needs at least one contact. Without one the hit is logged but not raised, and the
    // collider still goes off.
    if (carCollisionChannel && car && !collision.contacts.empty())
        carCollisionChannel->RaiseEvent(CollisionData::Of(collision.contacts.front().point, *car));
    if (engine::Collider* own = coll.Get()) own->SetEnabled(false);
}

void StreetRacingObstacle::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(core::GameConfig::CAR_TAG) ||
        other.gameObject()->layer() == core::GameConfig::CAR_STREET_RACING_LAYER)
        return;
    // The movement component is sought on the rigidbody's object, as the collider may sit on a
    // child.
    const engine::Rigidbody* body = other.attachedRigidbody();
    if (auto* traffic = body ? body->gameObject()->GetComponent<AIStreetMovement>() : nullptr) traffic->TriggerObstacle();
}

}  // namespace race
