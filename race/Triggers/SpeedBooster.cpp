/*
 * Resolves the entering collider to a car, ignores all but the player's, then plays the cue; the
 * cue sounds even when the car's movement reference is empty.
 */
#include "race/Triggers/SpeedBooster.h"

#include "race/Actors/CarActor.h"
#include "race/Triggers/CarTrigger.h"

namespace race {

void SpeedBooster::OnTriggerEnter(engine::Collider& other) {
    CarActor* actor = CarTrigger::Actor(other);
    if (!actor || !actor->isPlayer) return;
    m_CollectAudio.PlayAudioCue();
    if (VehicleMovement* movement = actor->vehicleMovement.Get()) movement->SpeedBooster();
}

}  // namespace race
