#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "race/Vehicle/ICheckIsGrounded.h"
#include "race/Vehicle/VehicleBody.h"
#include "race/Vehicle/WheelSuspension.h"

namespace race {

// A race car's wheel drive: turns throttle, boost and steering into wheel torque, forces and drag once per
// physics step, and switches the body's road collider, shield and LED kit.
class VehicleBodyControl : public engine::Component, public ICheckIsGrounded {
public:
    static constexpr float kNitroBoostFactor = 8.0f;  // boost factor while nitro is on

    void Awake() override;

    // The drive step; the drivers call it once per physics step. Allocates nothing.
    void UpdatePhysics();
    // Any wheel touches the ground; evaluated once per frame, later calls answer the cached value.
    bool IsGrounded() override;
    void SetCenterOfMass(engine::Transform* t);
    void Explode();
    void ResetState();
    void UsingNitro();
    // Boost factor back to 1 over time seconds (at once for 0); the road collider back on the car layer.
    void NitroExpires(float time);
    void StartRace();
    void SetUpLayer(int32_t layer);
    void SetUpShield(bool on);
    void ShowWheel(bool components, bool meshes);

    std::array<engine::Ref<WheelSuspension>, 4> wheelSuspensions;  // front pair, then back pair
    std::array<engine::Ref<engine::WheelCollider>, 2> turnWheel;   // the steering wheels
    engine::AnimationCurve motorTorque{{{0.0f, 200.0f}, {50.0f, 300.0f}, {200.0f, 0.0f}}};  // over km/h
    float diffGearing = 4.0f;                     // torque multiplier
    float steerSpeed = 0.2f;                      // share of the steering gap closed per step
    engine::Ref<engine::Transform> centerOfMass;  // its local position is the centre of mass
    float steering = 0.0f;                        // degrees, written by the spline following
    float boostForce = 5000.0f;                   // forward push while boosting
    float boostForceFactor = 1.0f;                // nitro raises it
    float downForce = 40.0f;                      // per km/h while grounded
    engine::Ref<VehicleBody> body;                // the mounted body
    bool currentLedActive = false;                // the LED kit shows
    bool createNewLed = false;                    // the kit shows whatever the wheels do (before the race)
    engine::Ref<engine::GameObject> led;          // the mounted LED kit
    engine::Ref<engine::Rigidbody> targetRigid;   // the car's rigid body
    bool isGrounded = false;                      // the last ground test
    int64_t lastGroundCheck = -1;                 // frame of the last ground test
    int32_t instanceID = 0;                       // tag of the boost-factor tween
    bool isThrottle = false;                      // set by the drivers
    bool isBoosting = false;

private:
    // Steer angle and motor torque of every wheel to 0.001.
    void ReleaseWheels();
};

}  // namespace race
