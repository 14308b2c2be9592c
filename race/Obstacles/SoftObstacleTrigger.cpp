/*
 * Holds a stack of kinematic pieces until a car enters the trigger around it, then hands them to
 * the physics.
 */
#include "race/Obstacles/SoftObstacleTrigger.h"

#include "core/GameUtilities/GameConfig.h"
#include "engine/core/GameObject.h"

namespace race {

void SoftObstacleTrigger::Awake() {
    gameObject()->SetLayer(core::GameConfig::SOFT_OBSTACLE_LAYER);
    // Pieces set beforehand are kept as they are; the search fills only an empty list.
    if (!rigidbodies.empty()) return;
    for (engine::Rigidbody* body : gameObject()->GetComponentsInChildren<engine::Rigidbody>(true))
        rigidbodies.emplace_back(body);
}

void SoftObstacleTrigger::OnEnable() {
    if (engine::Collider* collider = coll.Get()) collider->SetIsTrigger(true);
}

void SoftObstacleTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(core::GameConfig::CAR_TAG)) return;
    // Switched off first, so later cars do not release the stack again.
    if (engine::Collider* collider = coll.Get()) collider->SetEnabled(false);
    for (const engine::Ref<engine::Rigidbody>& piece : rigidbodies)
        if (engine::Rigidbody* body = piece.Get()) body->SetIsKinematic(false);
}

}  // namespace race
