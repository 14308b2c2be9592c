#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

struct PhysicsBody;

// How AddForce and AddTorque read their argument.
enum class ForceMode {
    Force = 0,           // mass times distance per second squared, over the step
    Impulse = 1,         // mass times distance per second, at once
    VelocityChange = 2,  // distance per second, at once, ignoring mass
    Acceleration = 5     // distance per second squared, over the step, ignoring mass
};

// Axes a body may not move along or turn about (world axes), as bit flags.
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) == static_cast<uint32_t>(flag);
}

enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };
enum class CollisionDetectionMode {
    Discrete = 0,
    Continuous = 1,
    ContinuousDynamic = 2,
    ContinuousSpeculative = 3
};

// A body moved by the physics engine; its colliders are those on its object and children that have no
// nearer rigid body. Kinematic bodies follow their transform and MovePosition/MoveRotation.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    Vector3 velocity() const { return m_Velocity; }
    void SetVelocity(Vector3 velocity);
    // Radians per second about each world axis.
    Vector3 angularVelocity() const { return m_AngularVelocity; }
    void SetAngularVelocity(Vector3 angularVelocity);
    float drag() const { return m_Drag; }
    void SetDrag(float drag) { m_Drag = drag < 0.0f ? 0.0f : drag; }
    float angularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float drag) { m_AngularDrag = drag < 0.0f ? 0.0f : drag; }
    float mass() const { return m_Mass; }
    void SetMass(float mass);
    // In the body's local space; the colliders' volume centre until set.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(Vector3 localPoint);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;
    bool useGravity() const { return m_UseGravity; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return m_IsKinematic; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return m_Constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    RigidbodyInterpolation interpolation() const { return m_Interpolation; }
    void SetInterpolation(RigidbodyInterpolation mode) { m_Interpolation = mode; }
    CollisionDetectionMode collisionDetectionMode() const { return m_CollisionDetection; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode) { m_CollisionDetection = mode; }

    // The body's pose; setting it teleports the body and its transform at once.
    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    // Moves the body to the pose during the next step (kinematic bodies push what they meet).
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    // Velocity of the body at a world point.
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsQueries;
    friend class PhysicsWorld;
    friend class WheelSimulation;
    void BodyChanged();
    void ApplyConstraints(Vector3& linear, Vector3& angular) const;

    // Counts rigid bodies made and destroyed, so that the world's cached body lookups know to look again.
    static inline uint64_t s_Generation = 0;
    // Counts MovePosition and MoveRotation calls, so that the world knows a pose sync has work.
    static inline uint64_t s_MoveRequests = 0;

    PhysicsBody* m_Body = nullptr;   // the body in the physics world while enabled
    Vector3 m_Velocity;              // world linear velocity
    Vector3 m_AngularVelocity;       // world angular velocity, radians per second
    float m_Drag = 0.0f;             // linear damping per second
    float m_AngularDrag = 0.05f;     // angular damping per second
    float m_Mass = 1.0f;             // kilograms
    Vector3 m_CenterOfMass;          // set centre of mass (local)
    bool m_CenterOfMassSet = false;  // m_CenterOfMass was set, else automatic
    Vector3 m_AutoCenterOfMass;      // colliders' centre (local), kept by the world
    bool m_UseGravity = true;        // world gravity applies
    bool m_IsKinematic = false;      // moved by its transform only
    RigidbodyConstraints m_Constraints = RigidbodyConstraints::None;                 // frozen axes
    RigidbodyInterpolation m_Interpolation = RigidbodyInterpolation::None;           // stored only
    CollisionDetectionMode m_CollisionDetection = CollisionDetectionMode::Discrete;  // stored only
    Vector3 m_Force;                  // forces of this step (N)
    Vector3 m_Torque;                 // torques of this step (N m)
    Vector3 m_LinearImpulse;          // impulses to apply at the next step (N s)
    Vector3 m_AngularImpulse;         // torque impulses to apply at the next step (N m s)
    Vector3 m_AngularAcceleration;    // mass-free angular acceleration of this step (rad/s^2)
    Vector3 m_AngularVelocityChange;  // mass-free angular velocity change for the next step
    bool m_HasMovePosition = false;   // MovePosition pending
    Vector3 m_MovePosition;           // its target
    bool m_HasMoveRotation = false;   // MoveRotation pending
    Quaternion m_MoveRotation;        // its target
    bool m_SleepRequested = false;    // Sleep called since the last step
    bool m_WakeRequested = false;     // woken or pushed since the last step
};

}  // namespace engine
