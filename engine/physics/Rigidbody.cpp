/*
 * Keeps the state that scripts ask of one body and passes it towards the physics world. Enabling
 * and disabling register and remove the body, and property setters store their value first and
 * then notify the world through BodyChanged. Forces, torques, move targets and sleep or wake
 * wishes are only collected in fields here. Position and rotation are not stored at all but read
 * from and written to the transform.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::Rigidbody() {
    // Creation and destruction both raise the counter, so replacing one body by another still
    // changes it, which a plain count of bodies would miss.
    ++s_Generation;
}

Rigidbody::~Rigidbody() {
    ++s_Generation;
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Instance().AddBody(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Instance().RemoveBody(*this);
}

void Rigidbody::BodyChanged() {
    // Without m_Body there is nothing to notify, and the setter's value simply stays in its field.
    if (m_Body) PhysicsWorld::Instance().BodyChanged(*this);
}

void Rigidbody::ApplyConstraints(Vector3& linear, Vector3& angular) const {
    using C = RigidbodyConstraints;
    if (HasFlag(m_Constraints, C::FreezePositionX)) linear.x = 0.0f;
    if (HasFlag(m_Constraints, C::FreezePositionY)) linear.y = 0.0f;
    if (HasFlag(m_Constraints, C::FreezePositionZ)) linear.z = 0.0f;
    if (HasFlag(m_Constraints, C::FreezeRotationX)) angular.x = 0.0f;
    if (HasFlag(m_Constraints, C::FreezeRotationY)) angular.y = 0.0f;
    if (HasFlag(m_Constraints, C::FreezeRotationZ)) angular.z = 0.0f;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    m_Velocity = velocity;
    m_WakeRequested = true;
}

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
    m_AngularVelocity = angularVelocity;
    m_WakeRequested = true;
}

void Rigidbody::SetMass(float mass) {
    // The floor turns zero and negative masses into a tiny positive one.
    m_Mass = mass < 1e-7f ? 1e-7f : mass;
    BodyChanged();
}

Vector3 Rigidbody::centerOfMass() const {
    return m_CenterOfMassSet ? m_CenterOfMass : m_AutoCenterOfMass;
}

void Rigidbody::SetCenterOfMass(Vector3 localPoint) {
    m_CenterOfMass = localPoint;
    m_CenterOfMassSet = true;
    BodyChanged();
}

void Rigidbody::ResetCenterOfMass() {
    m_CenterOfMassSet = false;
    BodyChanged();
}

Vector3 Rigidbody::worldCenterOfMass() const {
    // Scale is not applied, so the local centre is an offset in world-sized units along the body's
    // axes.
    return position() + rotation() * centerOfMass();
}

void Rigidbody::SetUseGravity(bool use) {
    m_UseGravity = use;
    BodyChanged();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (m_IsKinematic == kinematic) return;
    m_IsKinematic = kinematic;
    BodyChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    m_Constraints = constraints;
    // Clears velocity already held along axes that are now frozen.
    ApplyConstraints(m_Velocity, m_AngularVelocity);
    BodyChanged();
}

Vector3 Rigidbody::position() const {
    return transform()->position();
}

void Rigidbody::SetPosition(Vector3 position) {
    transform()->SetPosition(position);
}

Quaternion Rigidbody::rotation() const {
    return transform()->rotation();
}

void Rigidbody::SetRotation(Quaternion rotation) {
    transform()->SetRotation(rotation);
}

void Rigidbody::MovePosition(Vector3 position) {
    // Unlike SetPosition, this leaves the transform alone; a second call replaces the target but
    // still counts as a request.
    m_MovePosition = position;
    m_HasMovePosition = true;
    ++s_MoveRequests;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    m_MoveRotation = rotation;
    m_HasMoveRotation = true;
    ++s_MoveRequests;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (m_IsKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            m_Force += force;
            break;
        case ForceMode::Acceleration:
            // Converted with the mass at the time of the call, so a later SetMass does not rescale
            // it: acceleration 3 at mass 2 adds 6.
            m_Force += force * m_Mass;
            break;
        case ForceMode::Impulse:
            m_LinearImpulse += force;
            break;
        case ForceMode::VelocityChange:
            m_LinearImpulse += force * m_Mass;
            break;
    }
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (m_IsKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            m_Torque += torque;
            break;
        case ForceMode::Acceleration:
            // Kept apart from m_Torque because converting it takes the inertia, not just the mass.
            m_AngularAcceleration += torque;
            break;
        case ForceMode::Impulse:
            m_AngularImpulse += torque;
            break;
        case ForceMode::VelocityChange:
            m_AngularVelocityChange += torque;
            break;
    }
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    AddTorque(rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    AddForce(force, mode);
    // A force (0, 10, 0) applied at (1, 0, 0) from the centre of mass adds torque (0, 0, 10); one
    // through the centre adds none.
    AddTorque(Vector3::Cross(position - worldCenterOfMass(), force), mode);
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    return m_Velocity + Vector3::Cross(m_AngularVelocity, worldPoint - worldCenterOfMass());
}

void Rigidbody::Sleep() {
    m_SleepRequested = true;
    // The later of Sleep and WakeUp wins, since each withdraws the other's request.
    m_WakeRequested = false;
    m_Velocity = m_AngularVelocity = Vector3::zero();
}

void Rigidbody::WakeUp() {
    m_WakeRequested = true;
    m_SleepRequested = false;
}

bool Rigidbody::IsSleeping() const {
    // A pending request already counts as sleeping, before the world is asked.
    return m_SleepRequested || PhysicsWorld::Instance().IsSleeping(*this);
}

}  // namespace engine
