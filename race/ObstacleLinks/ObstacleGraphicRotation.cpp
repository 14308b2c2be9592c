/*
 * Accumulates Euler angles in a field and builds the rotation from them each frame, so nothing is
 * read back from the transform after Start.
 */
#include "race/ObstacleLinks/ObstacleGraphicRotation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace race {

void ObstacleGraphicRotation::Start() {
    originEulerAngles = transform()->localEulerAngles();
}

void ObstacleGraphicRotation::Update() {
    originEulerAngles += speed * engine::Time::deltaTime();
    transform()->SetLocalRotation(engine::Quaternion::Euler(originEulerAngles));
}

}  // namespace race
