/*
 * Makes the latest registry to wake reachable through resettable state and searches its list by
 * progress. The search stops at the first live match, which is the nearest obstacle ahead only
 * while the list stays in ascending order.
 */
#include "race/Obstacles/ObstacleSystem.h"

#include "engine/core/ResettableState.h"

namespace race {

namespace {
struct CurrentObstacleSystem {
    ObstacleSystem* system = nullptr;  // the registry made last
};
ObstacleSystem*& Current() {
    return engine::ResettableState<CurrentObstacleSystem>().system;
}
}  // namespace

ObstacleSystem* ObstacleSystem::current() {
    return Current();
}

void ObstacleSystem::Awake() {
    Current() = this;
}

void ObstacleSystem::OnDestroy() {
    // An older registry destroyed after a newer one woke must leave the newer one in place.
    if (Current() == this) Current() = nullptr;
}

ObstacleController* ObstacleSystem::GetObstacle(float currentProgress) const {
    for (const engine::Ref<ObstacleController>& entry : obstacles) {
        ObstacleController* obstacle = entry.Get();
        if (obstacle && obstacle->progress >= currentProgress) return obstacle;
    }
    return nullptr;
}

}  // namespace race
