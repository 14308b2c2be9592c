#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class Collider;
class Rigidbody;

// Suspension spring of a wheel.
struct JointSpring {
    float spring = 35000.0f;      // N per metre of compression
    float damper = 4500.0f;       // N per metre per second
    float targetPosition = 0.5f;  // rest point along the travel: 0 fully extended, 1 fully compressed
};

// Tyre grip along one direction: the most force is stiffness times the wheel's load.
struct WheelFrictionCurve {
    float stiffness = 1.0f;  // grip coefficient
};

// What a grounded wheel touches.
struct WheelHit {
    Vector3 point;                 // contact on the ground
    Vector3 normal;                // ground normal
    Collider* collider = nullptr;  // the ground's collider
    float force = 0.0f;            // suspension force this step (N)
    Vector3 forwardDir;            // rolling direction on the ground
    Vector3 sidewaysDir;           // sideways direction on the ground
};

// A ray-cast wheel on the nearest rigid body among its parents: a suspension ray along the transform's
// down axis from the tyre's top at full compression (transform position + center, one radius up), a
// spring-damper, motor and brake torque, and simple grip.
class WheelCollider : public Component {
public:
    Vector3 center() const { return m_Center; }
    void SetCenter(Vector3 center) { m_Center = center; }
    float radius() const { return m_Radius; }
    void SetRadius(float radius);
    float suspensionDistance() const { return m_SuspensionDistance; }
    void SetSuspensionDistance(float distance);
    const JointSpring& suspensionSpring() const { return m_Spring; }
    void SetSuspensionSpring(const JointSpring& spring) { m_Spring = spring; }
    float mass() const { return m_Mass; }
    void SetMass(float mass) { m_Mass = mass; }
    const WheelFrictionCurve& forwardFriction() const { return m_ForwardFriction; }
    void SetForwardFriction(const WheelFrictionCurve& curve) { m_ForwardFriction = curve; }
    const WheelFrictionCurve& sidewaysFriction() const { return m_SidewaysFriction; }
    void SetSidewaysFriction(const WheelFrictionCurve& curve) { m_SidewaysFriction = curve; }
    float motorTorque() const { return m_MotorTorque; }
    void SetMotorTorque(float torque) { m_MotorTorque = torque; }
    float brakeTorque() const { return m_BrakeTorque; }
    void SetBrakeTorque(float torque) { m_BrakeTorque = torque < 0.0f ? 0.0f : torque; }
    // Degrees about the transform's up axis; positive turns right.
    float steerAngle() const { return m_SteerAngle; }
    void SetSteerAngle(float degrees) { m_SteerAngle = degrees; }

    bool isGrounded() const { return m_Grounded; }
    // Fills hit and answers true while grounded.
    bool GetGroundHit(WheelHit& hit) const;
    // The wheel's centre and rotation (steer and spin included), for the wheel model.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    // Revolutions per minute.
    float rpm() const { return m_Rpm; }
    Rigidbody* attachedRigidbody() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class WheelSimulation;

    Vector3 m_Center;                       // local attachment point at full compression
    float m_Radius = 0.5f;                  // wheel radius (m)
    float m_SuspensionDistance = 0.3f;      // suspension travel (m)
    JointSpring m_Spring;                   // suspension spring
    float m_Mass = 20.0f;                   // wheel mass, stored
    WheelFrictionCurve m_ForwardFriction;   // grip along the rolling direction
    WheelFrictionCurve m_SidewaysFriction;  // grip across it
    float m_MotorTorque = 0.0f;             // N m, positive drives forward
    float m_BrakeTorque = 0.0f;             // N m
    float m_SteerAngle = 0.0f;              // degrees
    bool m_Grounded = false;                // the ray hit ground this step
    WheelHit m_Hit;                         // the last ground hit
    float m_Extension = 0.3f;               // travel from the attachment point to the wheel centre (m)
    float m_Rpm = 0.0f;                     // spin rate
    float m_SpinDegrees = 0.0f;             // spin angle for the pose
    bool m_InWorld = false;                 // registered with the physics world
};

}  // namespace engine
