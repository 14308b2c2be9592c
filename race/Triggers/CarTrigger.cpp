/*
 * Narrows the tagged-body lookup to race actors for the track triggers.
 */
#include "race/Triggers/CarTrigger.h"

#include "race/Actors/CarActor.h"

namespace race {

CarActor* CarTrigger::Actor(const engine::Collider& other) {
    return OnCarBody<CarActor>(other);
}

}  // namespace race
