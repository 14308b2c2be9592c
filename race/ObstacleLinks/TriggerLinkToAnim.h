#pragma once

#include "engine/core/Object.h"
#include "engine/render/Animation.h"
#include "race/ObstacleLinks/TriggerLinkTo_Base.h"

namespace race {

// A trigger link that plays a prop's clip.
class TriggerLinkToAnim : public TriggerLinkTo_Base {
public:
    // The clip plays faster for a fast car.
    void OnTriggerHit(VehicleMovement& vehicle) override;
    // Plays the clip.
    void OnTriggerComplete() override;

    engine::Ref<engine::Animation> anim;  // the prop's clip player
};

}  // namespace race
