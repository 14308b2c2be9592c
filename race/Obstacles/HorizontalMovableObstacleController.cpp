/*
 * Places the body at its start position plus the current swing along the recorded right, so no
 * drift builds up from step to step. Without a body nothing moves, but the clock still runs.
 */
#include "race/Obstacles/HorizontalMovableObstacleController.h"

#include "engine/core/Transform.h"

namespace race {

void HorizontalMovableObstacleController::Start() {
    MovableObstacleController::Start();
    if (engine::Rigidbody* body = targetBody.Get()) {
        startPosition = body->position();
        right = body->transform()->right();
    }
}

void HorizontalMovableObstacleController::UpdateTransform() {
    if (engine::Rigidbody* body = targetBody.Get()) body->MovePosition(startPosition + right * Lateral());
}

}  // namespace race
