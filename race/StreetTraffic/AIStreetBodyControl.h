#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/Rigidbody.h"
#include "race/StreetTraffic/AIVehicleBody.h"
#include "race/Vehicle/ICheckIsGrounded.h"
#include "race/Vehicle/WheelSuspension.h"

namespace race {

// A traffic car's wheel drive and body: a drawn small or big body swapped in only when it changes, a
// constant push and the wheel torque, drag and down force of each physics step. Every body is made once
// and parked, inactive, beside the car while another is mounted, so a swap makes nothing new.
class AIStreetBodyControl : public engine::Component, public ICheckIsGrounded {
public:
    // Draws a small or big body; mounts it only when it differs from the current one; then resets.
    void RandomGraphic(bool isBigSize);
    // Mounts body template index in place of the current body, which is parked.
    void RandomBody(int32_t index);
    // Makes every body not made yet and parks it, so later swaps make nothing.
    void BuildBodies();
    // Wheels 0 and 2 on the body's front and back anchors, 1 and 3 mirrored; the body's wheel look.
    void SetUpWheel();
    // At rest: no velocity, boost factor 1, wheels released.
    void ResetState();
    // The drive step; once per physics step. Allocates nothing.
    void UpdatePhysics();
    // Wheel 0 touches the ground; evaluated once per frame.
    bool IsGrounded() override;
    // Wheel 0's collider radius (0 without one).
    float GetWheelRadius() const;
    float GetContactWheelOffset() const { return contactWheelOffset; }
    void SetBoostForce(float force) { boostForce = force; }

    engine::Ref<engine::Rigidbody> targetBody;                      // the car's rigid body
    std::vector<engine::Prefab> aiBodies;                           // small bodies first, then big ones
    int32_t smallCarSize = 0;                                       // how many of them are small
    engine::Ref<AIVehicleBody> currentBody;                         // the mounted body
    std::array<engine::Ref<WheelSuspension>, 4> wheelSuspensions;  // front pair, then back pair
    engine::AnimationCurve motorTorque{{{0.0f, 200.0f}, {50.0f, 300.0f}, {200.0f, 0.0f}}};  // over km/h
    float diffGearing = 15.0f;       // torque multiplier
    float boostForce = 8000.0f;      // constant forward push; the spawn speed replaces it
    float boostForceFactor = 1.0f;   // multiplies the push
    float downForce = 40.0f;         // per km/h while grounded
    float contactWheelOffset = 0.0f;  // height of the origin above the road, from the body
    bool isGrounded = false;          // the last ground test
    int64_t lastGroundCheck = -1;     // frame of the last ground test
    int32_t currentIndex = -1;        // the body in use, -1 before the first
    std::vector<engine::Ref<AIVehicleBody>> parkedBodies;  // by body index: made, waiting, inactive

private:
    // A new body from template index, under the car.
    AIVehicleBody* MakeBody(int32_t index);
    // Deactivates a body and moves it beside the car (under the car's parent, else the scene root).
    void Park(AIVehicleBody& body, int32_t index);
    // The parked body of index, taken back under the car, or a new one.
    AIVehicleBody* TakeBody(int32_t index);
    // Steer angle and motor torque of every wheel to 0.001.
    void ReleaseWheels();
};

}  // namespace race
