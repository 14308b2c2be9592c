/*
 * Completes the race of a car crossing the line, or retires street traffic. Cars without control
 * or already finished are ignored.
 */
#include "race/Triggers/FinishPointTrigger.h"

#include "race/Actors/CarActor.h"
#include "race/StreetTraffic/AIStreetManager.h"
#include "race/Triggers/CarTrigger.h"

namespace race {

void FinishPointTrigger::OnTriggerEnter(engine::Collider& other) {
    CarActor* actor = CarTrigger::Actor(other);
    if (!actor) {
        // Street traffic that reaches the line retires.
        if (AIStreetManager* traffic = CarTrigger::OnCarBody<AIStreetManager>(other)) traffic->Finish();
        return;
    }
    if (!actor->canControl || actor->isRaceCompleted) return;
    // Read before RaceComplete, so the shot depends on who drove over the line.
    const bool player = actor->isPlayer;
    actor->RaceComplete();
    if (player) PlayFinishCameraTransform();
}

}  // namespace race
