/*
 * Both contact paths first call Break, which swaps the looks and turns the collider off, and then
 * Kills, which decides whether the car is told. A solid contact is reported to the car's actor, a
 * trigger contact to the player's shield.
 */
#include "race/Obstacles/EnableVfxOnCollision.h"

#include "core/GameUtilities/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "race/Actors/CarActor.h"
#include "race/Player/PlayerCarController.h"
#include "race/Triggers/CarTrigger.h"

namespace race {

void EnableVfxOnCollision::OnCollisionEnter(const engine::Collision& collision) {
    // Break changes the prop and has to come before Kills, so that a prop with destroyCar off
    // still breaks.
    if (!collision.collider || !Break(*collision.collider) || !Kills()) return;
    if (CarActor* actor = CarTrigger::Actor(*collision.collider)) actor->OnHitObstacle(gameObject());
}

void EnableVfxOnCollision::OnTriggerEnter(engine::Collider& other) {
    if (!Break(other) || !Kills()) return;
    if (auto* player = CarTrigger::OnCarBody<PlayerCarController>(other)) player->OnShieldHitObstacle();
}

bool EnableVfxOnCollision::Break(const engine::Collider& other) {
    if (!other.CompareTag(core::GameConfig::CAR_TAG)) return false;
    // The collider's enabled flag is the record of the prop being broken.
    engine::Collider* collider = _col.Get();
    // Contacts of the step in which it broke may still arrive.
    if (collider && !collider->enabled()) return false;
    if (engine::GameObject* intact = _off.Get()) intact->SetActive(false);
    if (engine::GameObject* broken = _on.Get()) broken->SetActive(true);
    if (collider) collider->SetEnabled(false);
    return true;
}

bool EnableVfxOnCollision::Kills() const {
    const engine::Collider* collider = _col.Get();
    // Tests isTrigger and not enabled, since Break has already turned the collider off by now.
    return collider && !collider->isTrigger() && destroyCar;
}

}  // namespace race
