#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/spline/SplineFollower.h"
#include "race/ObstacleLinks/TriggerLinkTo_Base.h"

namespace race {

// A trigger link that sets props moving along their paths.
class TriggerLinkToSplineFollow : public TriggerLinkTo_Base {
public:
    // The followers go faster for a fast car.
    void OnTriggerHit(VehicleMovement& vehicle) override;
    // Enables every follower, the last first.
    void OnTriggerComplete() override;

    std::vector<engine::Ref<engine::SplineFollower>> splineFollowers;  // disabled until the link fires
};

}  // namespace race
