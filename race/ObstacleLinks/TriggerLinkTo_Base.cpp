/*
 * Filters contacts down to cars and runs a two-step show: OnTriggerHit paces it for the car, then
 * OnTriggerComplete starts it and sets isPlayed, which closes the link to later contacts. An
 * override of OnTriggerComplete must set isPlayed itself, or the next car would set the show off
 * again.
 */
#include "race/ObstacleLinks/TriggerLinkTo_Base.h"

#include <algorithm>

#include "core/GameUtilities/GameConfig.h"
#include "engine/physics/Collider.h"
#include "race/Movement/AIMovement.h"
#include "race/Movement/PlayerMovement.h"
#include "race/Triggers/CarTrigger.h"

namespace race {

void TriggerLinkTo_Base::OnTriggerEnter(engine::Collider& other) {
    if (isPlayed || !other.CompareTag(core::GameConfig::CAR_TAG)) return;
    isTriggered = false;
    if (auto* player = CarTrigger::OnCarBody<PlayerMovement>(other)) {
        OnTriggerHit(*player);
        isTriggered = true;
    }
    if (!playerOnly) {
        if (auto* ai = CarTrigger::OnCarBody<AIMovement>(other)) {
            OnTriggerHit(*ai);
            isTriggered = true;
            OnTriggerComplete();
            return;
        }
    }
    if (isTriggered) OnTriggerComplete();
}

void TriggerLinkTo_Base::OnTriggerHit(VehicleMovement& /*vehicle*/) {}

void TriggerLinkTo_Base::OnTriggerComplete() {
    isPlayed = true;
}

float TriggerLinkTo_Base::SpeedScale(const VehicleMovement& vehicle) {
    // Twice the base speed gives 2; half of it gives 0.5, which is raised to 1.
    return std::max(vehicle.GetSurfaceSpeed() / BASE_CAR_SPEED, 1.0f);
}

}  // namespace race
