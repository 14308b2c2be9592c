/*
 * Applies a lighting set when the player's car enters, ignoring other colliders and doing nothing
 * when no set is assigned.
 */
#include "race/Triggers/ChangeSkyboxTrigger.h"

#include "race/Actors/CarActor.h"
#include "race/Track/LevelMapLightingSO.h"
#include "race/Triggers/CarTrigger.h"

namespace race {

void ChangeSkyboxTrigger::OnTriggerEnter(engine::Collider& other) {
    const CarActor* actor = CarTrigger::Actor(other);
    if (!actor || !actor->isPlayer || !m_LevelMapLighting) return;
    m_LevelMapLighting->SetUp();
}

}  // namespace race
