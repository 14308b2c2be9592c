#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "race/ObstacleLinks/TriggerLinkTo_Base.h"

namespace race {

// A trigger link that plays particle effects.
class TriggerLinkToVFX : public TriggerLinkTo_Base {
public:
    // Plays every system with its children.
    void OnTriggerHit(VehicleMovement& vehicle) override;

    std::vector<engine::Ref<engine::ParticleSystem>> particles;  // the effects
};

}  // namespace race
