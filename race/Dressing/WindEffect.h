#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "race/Movement/VehicleMovement.h"

namespace race {

// Blows wind particles while the car is faster than a threshold.
class WindEffect : public engine::Component {
public:
    void LateUpdate() override;

    // ------------------------------------------------------------------ set in the template
    engine::Ref<engine::ParticleSystem> m_ParticleSystem;  // the wind
    engine::Ref<VehicleMovement> vehicleMovement;          // the car whose speed is watched
    float speedThreshold = 150.0f;                         // in the movement's surface-speed units

    // ------------------------------------------------------------------ state
    bool particleIsPlaying = false;  // started here and not stopped since
};

}  // namespace race
