/*
 * Finds the respawn place for a given progress along the track, and remembers the manager that
 * woke last so that callers can reach it without a reference.
 */
#include "race/Track/CheckPointManager.h"

#include "engine/core/Object.h"
#include "engine/core/ResettableState.h"

namespace race {
namespace {

struct CurrentCheckPoints {
    engine::Ref<CheckPointManager> checkPoints;  // the latest level's checkpoints
};

engine::Ref<CheckPointManager>& Current() {
    return engine::ResettableState<CurrentCheckPoints>().checkPoints;
}

}  // namespace

CheckPointManager* CheckPointManager::current() {
    return Current().Get();
}

void CheckPointManager::Awake() {
    Current() = this;
}

bool CheckPointManager::GetCheckPoint(CheckPoint& checkPoint, float progress) const {
    if (checkPoints.empty()) {
        checkPoint = {};
        return false;
    }
    checkPoint = checkPoints.front();
    for (const CheckPoint& candidate : checkPoints) {
        // Stops at the first checkpoint not below the progress, so the list must be sorted: with
        // 0, 100 and 200, a progress of 100 still gives 0.
        if (!(candidate.progress < progress)) break;
        checkPoint = candidate;
    }
    return true;
}

}  // namespace race
