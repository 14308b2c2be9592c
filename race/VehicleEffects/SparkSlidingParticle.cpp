/*
 * Moves a spark emitter and emits particles in proportion to the distance covered since the last
 * move.
 */
#include "race/VehicleEffects/SparkSlidingParticle.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace race {

void SparkSlidingParticle::Start() {
    previousPosition = transform()->position();
}

void SparkSlidingParticle::SetPosition(engine::Vector3 p) {
    transform()->SetPosition(p);
    previousPosition = p;
}

void SparkSlidingParticle::EmitDistance(engine::Vector3 p) {
    transform()->SetPosition(p);
    const engine::Vector3 d = p - previousPosition;
    // The limit is a squared distance, so moves of 0.1 units or less emit nothing but still
    // advance previousPosition. At the default rate, 0.55 units give 5 particles.
    if (d.sqrMagnitude() > 0.01f) {
        const float length = d.magnitude();
        // The emitter sits at the new end and looks back along the path just covered.
        transform()->SetRotation(engine::Quaternion::LookRotation(-d, engine::Vector3::up()));
        if (engine::ParticleSystem* system = ps.Get()) {
            system->shape().length = length;
            system->Emit(static_cast<int32_t>(length * rateOverDistance));
        }
    }
    previousPosition = p;
}

}  // namespace race
