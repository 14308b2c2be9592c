/*
 * Moves the object by a velocity that flips its sign at either height limit.
 */
#include "race/ObstacleLinks/ObstacleGraphicPositionUpDown.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace race {

void ObstacleGraphicPositionUpDown::Start() {
    currentSpeed = {0.0f, speed, 0.0f};
}

void ObstacleGraphicPositionUpDown::LateUpdate() {
    engine::Transform* t = transform();
    t->SetLocalPosition(t->localPosition() + currentSpeed * engine::Time::deltaTime());
    const float y = t->localPosition().y;
    // touchState stops a second flip while the object is still past the limit: after turning at
    // 4.25 with a top of 4.2, a frame ending at 4.22 keeps moving down.
    if (touchState != 1 && y >= minMaxValue.y) {
        touchState = 1;
        currentSpeed = -currentSpeed;
    } else if (touchState != -1 && y <= minMaxValue.x) {
        touchState = -1;
        currentSpeed = -currentSpeed;
    }
}

}  // namespace race
