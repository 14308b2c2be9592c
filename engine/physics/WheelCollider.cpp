/*
 * Holds a wheel's settings and reports the state that WheelSimulation writes into it. Enabling
 * registers the wheel with the physics world and disabling removes it.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void WheelCollider::OnEnable() {
    PhysicsWorld::Instance().AddWheel(*this);
}

void WheelCollider::OnDisable() {
    PhysicsWorld::Instance().RemoveWheel(*this);
    // Otherwise a disabled wheel would go on reporting its last contact.
    m_Grounded = false;
}

void WheelCollider::SetRadius(float radius) {
    m_Radius = radius < 0.0f ? 0.0f : radius;
}

void WheelCollider::SetSuspensionDistance(float distance) {
    m_SuspensionDistance = distance < 0.0f ? 0.0f : distance;
    // Keeps the wheel centre within the shortened travel, even before the next step.
    if (m_Extension > m_SuspensionDistance) m_Extension = m_SuspensionDistance;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!m_Grounded) return false;
    hit = m_Hit;
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform* t = transform();
    position = t->TransformPoint(m_Center) - t->up() * m_Extension;
    // The rightmost turn applies first: spin about the axle, then steering, then the transform's
    // rotation.
    rotation = t->rotation() * Quaternion::AngleAxis(m_SteerAngle, Vector3::up()) *
               Quaternion::AngleAxis(m_SpinDegrees, Vector3::right());
}

Rigidbody* WheelCollider::attachedRigidbody() const {
    Rigidbody* body = gameObject()->GetComponentInParent<Rigidbody>();
    // A disabled body counts as none.
    return body && body->isActiveAndEnabled() ? body : nullptr;
}

}  // namespace engine
