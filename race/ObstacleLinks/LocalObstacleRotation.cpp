/*
 * Adds to a stored angle each frame and writes it back through Angles and SetAngles, which a
 * subclass can override to turn in another space.
 */
#include "race/ObstacleLinks/LocalObstacleRotation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace race {

void LocalObstacleRotation::Start() {
    angle = Angles();
}

void LocalObstacleRotation::Update() {
    // At 90 degrees per second, a 0.02 s frame turns 1.8 degrees.
    const float turn = static_cast<float>(speed) * engine::Time::deltaTime();
    if (x) {
        angle.x += turn;
    } else if (y) {
        angle.y += turn;
    } else {
        angle.z += turn;
    }
    SetAngles(angle);
}

engine::Vector3 LocalObstacleRotation::Angles() const {
    return transform()->localEulerAngles();
}

void LocalObstacleRotation::SetAngles(engine::Vector3 angles) {
    transform()->SetLocalEulerAngles(angles);
}

}  // namespace race
