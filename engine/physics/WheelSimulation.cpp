/*
 * Turns one suspension ray per wheel into spring, drive, brake and grip forces on the rigid body
 * above it. Step first refreshes the owner lists if they are stale, then runs StepWheel on each
 * wheel in registration order. The owner, count and parent lists run parallel to m_Wheels and
 * match it only while m_Resolved holds, so adding, removing or clearing wheels drops that flag.
 * Each wheel carries its extension, contact and spin into the next step.
 */
#include "engine/physics/WheelSimulation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

void WheelSimulation::Add(WheelCollider& wheel) {
    // A second entry would step the wheel twice and inflate its body's wheel count.
    if (wheel.m_InWorld) return;
    wheel.m_InWorld = true;
    m_Wheels.push_back(&wheel);
    m_Resolved = false;
}

void WheelSimulation::Remove(WheelCollider& wheel) {
    if (!wheel.m_InWorld) return;
    wheel.m_InWorld = false;
    std::erase(m_Wheels, &wheel);
    m_Resolved = false;
}

void WheelSimulation::Clear() {
    m_Wheels.clear();
    m_Resolved = false;
}

// A wheel's body changes only with the rigid bodies that exist or with the objects above the wheel.
bool WheelSimulation::OwnersStale() const {
    // m_Resolved must be tested first: after an Add, m_Parents can be shorter than m_Wheels, and
    // the loop below indexes both.
    if (!m_Resolved || m_ResolvedGeneration != Rigidbody::s_Generation) return true;
    for (size_t i = 0; i < m_Wheels.size(); ++i)
        if (!m_Parents[i].Unchanged(*m_Wheels[i]->transform())) return true;
    return false;
}

void WheelSimulation::ResolveOwners() {
    const size_t count = m_Wheels.size();
    m_Owners.resize(count);
    m_WheelsOnBody.resize(count);
    m_Parents.resize(count, PlacementWatch(PlacementWatch::Watched::ScaleAndParents));
    for (size_t i = 0; i < count; ++i) {
        m_Owners[i] = m_Wheels[i]->gameObject()->GetComponentInParent<Rigidbody>();
        m_Parents[i].Remember(*m_Wheels[i]->transform());
    }
    for (size_t i = 0; i < count; ++i)
        m_WheelsOnBody[i] = static_cast<float>(std::count(m_Owners.begin(), m_Owners.end(), m_Owners[i]));
    m_ResolvedGeneration = Rigidbody::s_Generation;
    m_Resolved = true;
}

void WheelSimulation::Step(float dt, const PhysicsWorld& world, const PhysicsQueries& queries) {
    if (OwnersStale()) ResolveOwners();
    for (size_t i = 0; i < m_Wheels.size(); ++i) {
        Rigidbody* owner = m_Owners[i];
        // Checked every step and not cached, so switching a body off or on needs no new resolve.
        if (owner && !owner->isActiveAndEnabled()) owner = nullptr;
        StepWheel(*m_Wheels[i], owner, m_WheelsOnBody[i], dt, world, queries);
    }
}

void WheelSimulation::StepWheel(WheelCollider& wheel, Rigidbody* rb, float wheelsOnBody, float dt,
                                const PhysicsWorld& world, const PhysicsQueries& queries) {
    Transform* t = wheel.transform();
    const Quaternion rotation = t->rotation();
    const Vector3 up = rotation * Vector3::up();
    const Vector3 top = t->TransformPoint(wheel.m_Center);
    const float travel = wheel.m_SuspensionDistance;
    const float radius = wheel.m_Radius;
    // The ray starts at the tyre's top at full compression: ground that has pushed up past the attachment
    // point, as under a car that landed on its chassis, still holds the wheel, fully compressed.
    const Vector3 start = top + up * radius;
    RaycastHit hit;
    const QueryFilter filter{world.CollisionMask(wheel.gameObject()->layer()), false, rb};
    // Reaches from the tyre's top at full compression to its bottom at full extension: travel 0.3
    // and radius 0.5 make 1.3.
    const bool grounded = queries.Raycast(start, -up, travel + 2.0f * radius, filter, &hit);
    const bool wasGrounded = wheel.m_Grounded;
    wheel.m_Grounded = grounded;
    if (!grounded) {
        wheel.m_Extension = travel;
        wheel.m_Hit = WheelHit{};
        // In the air the wheel keeps its last rate. One rpm is 6 degrees per second, so 100 rpm
        // over 0.02 s adds 12 degrees.
        wheel.m_SpinDegrees = Mathf::Repeat(wheel.m_SpinDegrees + wheel.m_Rpm * 6.0f * dt, 360.0f);
        return;
    }
    // With radius 0.5, a hit at 1.2 leaves an extension of 0.2; a hit at 0.9 would give -0.1 and
    // is held at 0.
    const float extension = Mathf::Clamp(hit.distance - 2.0f * radius, 0.0f, travel);
    // Ground that a wheel off the ground finds already above its attachment point was not met at any speed
    // the wheel saw: the spring pushes, the damper gives no kick.
    const bool sunkOnArrival = !wasGrounded && hit.distance < radius;
    // Positive while the spring shortens: from 0.25 to 0.2 in 0.02 s is 2.5 m/s. It needs last
    // step's m_Extension, hence the write only afterwards, and a dt above zero.
    const float compressionSpeed = sunkOnArrival ? 0.0f : (wheel.m_Extension - extension) / dt;
    wheel.m_Extension = extension;
    const Vector3 wheelCenter = top - up * extension;

    const Vector3 steered = Quaternion::AngleAxis(wheel.m_SteerAngle, up) * (rotation * Vector3::forward());
    const Vector3 forward = Vector3::ProjectOnPlane(steered, hit.normal).normalized();
    const Vector3 sideways = Vector3::Cross(hit.normal, forward).normalized();
    WheelHit& record = wheel.m_Hit;
    record.point = hit.point;
    record.normal = hit.normal;
    record.collider = hit.collider;
    record.forwardDir = forward;
    record.sidewaysDir = sideways;
    record.force = 0.0f;
    // The contact is already recorded, so a wheel without a dynamic body still reports its ground,
    // with zero force.
    if (!rb || rb->isKinematic() || !rb->m_Body) return;

    const JointSpring& spring = wheel.m_Spring;
    const float rest = travel * (1.0f - spring.targetPosition);
    // With travel 0.3 and target 0.5 the rest point is 0.15; at extension 0.1 and 0.5 m/s, the
    // default spring gives 1750 + 2250 = 4000 N. The floor at zero keeps a rebounding wheel from
    // pulling the body down.
    const float load = std::max(0.0f, spring.spring * (rest - extension) + spring.damper * compressionSpeed);
    record.force = load;
    rb->AddForceAtPosition(up * load, wheelCenter);

    const float massShare = rb->mass() / wheelsOnBody;
    const Vector3 pointVelocity = rb->GetPointVelocity(hit.point);
    const float along = Vector3::Dot(pointVelocity, forward);
    const float across = Vector3::Dot(pointVelocity, sideways);

    float longitudinal = radius > 0.0f ? wheel.m_MotorTorque / radius : 0.0f;
    if (wheel.m_BrakeTorque > 0.0f && radius > 0.0f) {
        // Capped at the force that stops this wheel's share of the mass within one step, so
        // braking cannot reverse the motion: 300 kg at 0.1 m/s over 0.02 s allows 1500 N.
        const float brake = std::min(wheel.m_BrakeTorque / radius, std::fabs(along) * massShare / dt);
        longitudinal -= Mathf::Sign(along) * brake;
    }
    const float maxForward = load * wheel.m_ForwardFriction.stiffness;
    const float maxSideways = load * wheel.m_SidewaysFriction.stiffness;
    // Motor and brake together share one grip limit; sideways grip has its own.
    longitudinal = Mathf::Clamp(longitudinal, -maxForward, maxForward);
    // Aims to cancel half the sideways speed in one step, as far as grip allows.
    const float lateral = Mathf::Clamp(-across * massShare * 0.5f / dt, -maxSideways, maxSideways);
    rb->AddForceAtPosition(forward * longitudinal + sideways * lateral, wheelCenter);

    // Derived from ground speed, not from torque: 10 m/s on radius 0.5 is about 191 rpm.
    wheel.m_Rpm = radius > 0.0f ? along / (2.0f * Mathf::PI * radius) * 60.0f : 0.0f;
    wheel.m_SpinDegrees = Mathf::Repeat(wheel.m_SpinDegrees + wheel.m_Rpm * 6.0f * dt, 360.0f);
}

}  // namespace engine
