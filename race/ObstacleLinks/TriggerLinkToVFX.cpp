/*
 * Plays the effects on the hit itself and leaves completion, which marks the link fired, to the
 * base.
 */
#include "race/ObstacleLinks/TriggerLinkToVFX.h"

namespace race {

void TriggerLinkToVFX::OnTriggerHit(VehicleMovement& /*vehicle*/) {
    for (const engine::Ref<engine::ParticleSystem>& entry : particles)
        if (engine::ParticleSystem* system = entry.Get()) system->Play(true);
}

}  // namespace race
