/*
 * Turns physics contacts into car events: a solid contact goes to the car's actor along with the
 * object it hit, while a trigger contact counts only for a PlayerCarController, as a hit on its
 * shield.
 */
#include "race/Obstacles/DestroyCarOnCollision.h"

#include "engine/physics/Collision.h"
#include "race/Actors/CarActor.h"
#include "race/Player/PlayerCarController.h"
#include "race/Triggers/CarTrigger.h"

namespace race {

void DestroyCarOnCollision::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.collider) return;
    if (CarActor* actor = CarTrigger::Actor(*collision.collider)) actor->OnHitObstacle(gameObject());
}

void DestroyCarOnCollision::OnTriggerEnter(engine::Collider& other) {
    if (auto* player = CarTrigger::OnCarBody<PlayerCarController>(other)) player->OnShieldHitObstacle();
}

}  // namespace race
