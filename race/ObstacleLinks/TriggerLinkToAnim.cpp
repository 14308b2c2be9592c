/*
 * Scales the speed of the default clip state on the hit and plays the clip on completion, so the
 * pace is set before playback begins.
 */
#include "race/ObstacleLinks/TriggerLinkToAnim.h"

namespace race {

void TriggerLinkToAnim::OnTriggerHit(VehicleMovement& vehicle) {
    engine::Animation* player = anim.Get();
    if (engine::AnimationState* state = player ? player->defaultState() : nullptr)
        state->speed *= SpeedScale(vehicle);
}

void TriggerLinkToAnim::OnTriggerComplete() {
    isPlayed = true;
    if (engine::Animation* player = anim.Get()) player->Play();
}

}  // namespace race
