/*
 * Carries a saw along a circular arc: the base class's lateral swing is divided by the radius to
 * give an angle about a centre fixed at the start.
 */
#include "race/Obstacles/SawRadiusMovableObstacleController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

namespace race {

void SawRadiusMovableObstacleController::Start() {
    MovableObstacleController::Start();
    if (radius <= 0.0f)
        engine::Debug::LogWarning("Obstacle " + gameObject()->name() + " has no arc radius.", this);
    if (engine::Rigidbody* body = targetBody.Get()) {
        targetUp = body->transform()->up();
        targetRight = body->transform()->right();
        // At angle 0 this centre gives back the start point.
        center = body->position() + targetUp * radius;
    }
    if (engine::Transform* blade = graphicRotation.Get())
        rotation = engine::Quaternion::AngleAxis(kSpinStep, blade->forward());
}

void SawRadiusMovableObstacleController::UpdateTransform() {
    if (engine::Rigidbody* body = targetBody.Get()) {
        // Without a radius the saw stays at its start point.
        const float theta = radius > 0.0f ? Lateral() / radius : 0.0f;
        // With radius 5 and a swing of 5 the angle is 1 radian: 4.21 to the right and 2.30 above
        // the start.
        body->MovePosition(center - targetUp * (radius * std::cos(theta)) +
                           targetRight * (radius * std::sin(theta)));
    }
    if (engine::Transform* blade = graphicRotation.Get()) blade->SetRotation(rotation * blade->rotation());
}

}  // namespace race
