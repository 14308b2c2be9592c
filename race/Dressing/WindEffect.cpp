#include "race/Dressing/WindEffect.h"

namespace race {

void WindEffect::LateUpdate() {
    engine::ParticleSystem* wind = m_ParticleSystem.Get();
    const VehicleMovement* movement = vehicleMovement.Get();
    if (!wind || !movement) return;
    // Only a crossing of the threshold switches the particles: staying fast keeps them playing.
    const bool fast = movement->GetSurfaceSpeed() > speedThreshold;
    if (fast && !particleIsPlaying) {
        wind->Play(false);
        particleIsPlaying = true;
    } else if (!fast && particleIsPlaying) {
        wind->Stop();
        particleIsPlaying = false;
    }
}

}  // namespace race
