/*
 * Multiplies each live follower's own speed by the car's scale, then enables the followers in
 * reverse order; setting isPlayed keeps a later car from multiplying the speeds again.
 */
#include "race/ObstacleLinks/TriggerLinkToSplineFollow.h"

namespace race {

void TriggerLinkToSplineFollow::OnTriggerHit(VehicleMovement& vehicle) {
    const float scale = SpeedScale(vehicle);
    for (const engine::Ref<engine::SplineFollower>& entry : splineFollowers)
        if (engine::SplineFollower* follower = entry.Get())
            follower->SetFollowSpeed(follower->followSpeed() * scale);
}

void TriggerLinkToSplineFollow::OnTriggerComplete() {
    isPlayed = true;
    for (auto it = splineFollowers.rbegin(); it != splineFollowers.rend(); ++it)
        if (engine::SplineFollower* follower = it->Get()) follower->SetEnabled(true);
}

}  // namespace race
