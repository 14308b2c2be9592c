#include "race/Triggers/FinishPointTrigger.h"

#include "race/Actors/CarActor.h"
#include "race/Triggers/CarTrigger.h"

namespace race {

void FinishPointTrigger::OnTriggerEnter(engine::Collider& other) {
    CarActor* actor = CarTrigger::Actor(other);
    if (!actor || !actor->canControl || actor->isRaceCompleted) return;
    const bool player = actor->isPlayer;
    actor->RaceComplete();
    if (player) PlayFinishCameraTransform();
}

}  // namespace race
