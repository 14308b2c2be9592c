/*
 * Counts crossings through a list of cars already seen: the first crossing adds a car and the next
 * one completes its race. Cars without control are turned away before the list is consulted, so
 * their crossing does not count.
 */
#include "race/Triggers/MultiLapFinishPointTrigger.h"

#include <algorithm>

#include "core/EventChannels/Channels.h"
#include "race/Actors/CarActor.h"
#include "race/Triggers/CarTrigger.h"

namespace race {

bool MultiLapFinishPointTrigger::HasCrossed(const CarActor& actor) const {
    return std::any_of(m_CarActor.begin(), m_CarActor.end(),
                       [&](const engine::Ref<CarActor>& crossed) { return crossed.Get() == &actor; });
}

void MultiLapFinishPointTrigger::OnTriggerEnter(engine::Collider& other) {
    CarActor* actor = CarTrigger::Actor(other);
    if (!actor || !actor->canControl) return;
    if (!HasCrossed(*actor)) {
        // Sends {2, 2} for the player: the second lap of two.
        if (actor->isPlayer && m_LapHandle) m_LapHandle->RaiseEvent({kLaps, kLaps});
        m_CarActor.emplace_back(actor);
        return;
    }
    if (actor->isRaceCompleted) return;
    const bool player = actor->isPlayer;
    actor->RaceComplete();
    if (player) PlayFinishCameraTransform();
}

}  // namespace race
