/*
 * Gives a traffic car one of several bodies and drives its physics. A swap parks the current body,
 * takes the new one from the parked list or instantiates it, and then carries its mass, centre of
 * mass and wheel layout over to the car. parkedBodies has a slot for each entry of aiBodies, and
 * the slot of the body in use stays empty. UpdatePhysics turns the forward speed into wheel torque
 * and downforce, and the ground check it relies on is made once per frame.
 */
#include "race/StreetTraffic/AIStreetBodyControl.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace race {

namespace {
constexpr float kKmhPerMetrePerSecond = 3.6f;
constexpr float kWheelRest = 0.001f;  // steer angle and torque of a released wheel
constexpr float kGroundedDrag = 0.1f;
constexpr float kAirborneDrag = 0.0f;

engine::Vector3 Mirrored(engine::Vector3 v) {
    return {-v.x, v.y, v.z};
}
}  // namespace

void AIStreetBodyControl::RandomGraphic(bool isBigSize) {
    const auto count = static_cast<int32_t>(aiBodies.size());
    // The list must hold the small bodies first: small picks start at 0, big ones at smallCarSize.
    const int32_t index =
        isBigSize ? engine::Random::Range(smallCarSize, count) : engine::Random::Range(0, smallCarSize);
    // An empty list, or one with no bodies in the wanted group, can give an index outside it,
    // which MakeBody would use unchecked.
    if (index < 0 || index >= count) {
        engine::Debug::LogError("Traffic body " + std::to_string(index) + " of " + std::to_string(count) +
                                " does not exist; the car keeps its body.");
    } else if (index != currentIndex) {
        // The swap comes first because SetUpWheel reads the wheels of currentBody.
        RandomBody(index);
        SetUpWheel();
    }
    // Done even when the body stays the same, so the car is at rest after each pick.
    ResetState();
}

void AIStreetBodyControl::RandomBody(int32_t index) {
    // Parked under the old index, so this must come before currentIndex changes or the body would
    // land in the wrong slot.
    if (AIVehicleBody* old = currentBody.Get()) Park(*old, currentIndex);
    currentBody = nullptr;
    currentIndex = index;
    AIVehicleBody* body = TakeBody(index);
    if (!body) return;
    currentBody = body;
    engine::Rigidbody* rigid = targetBody.Get();
    if (!rigid) return;
    if (const engine::Transform* centre = body->centerOfMass.Get()) rigid->SetCenterOfMass(centre->localPosition());
    // The offset depends on the body as well as on the wheel radius, so it is worked out anew at
    // each swap.
    contactWheelOffset = body->GetContactWheelPointOffset(GetWheelRadius());
    rigid->SetMass(body->mass);
}

// Fills the slots ahead of time, so that later swaps need not instantiate. Bodies in use or
// already parked are skipped, so a repeated call makes no duplicates.
void AIStreetBodyControl::BuildBodies() {
    parkedBodies.resize(aiBodies.size());
    for (size_t i = 0; i < aiBodies.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        if (index == currentIndex || parkedBodies[i]) continue;
        if (AIVehicleBody* body = MakeBody(index)) Park(*body, index);
    }
}

AIVehicleBody* AIStreetBodyControl::MakeBody(int32_t index) {
    engine::GameObject* made = engine::Instantiate(aiBodies[static_cast<size_t>(index)], transform());
    AIVehicleBody* body = made ? made->GetComponent<AIVehicleBody>() : nullptr;
    if (body) return body;
    engine::Debug::LogError("Traffic body " + std::to_string(index) + " has no AIVehicleBody.");
    // Removed at once, so that the unusable instance does not remain as a child of the car.
    if (made) engine::Object::DestroyImmediate(made);
    return nullptr;
}

void AIStreetBodyControl::Park(AIVehicleBody& body, int32_t index) {
    // Park may run before BuildBodies has sized the list; at the right size this changes nothing.
    parkedBodies.resize(aiBodies.size());
    body.gameObject()->SetActive(false);
    // Moved out from under the car to the car's parent. Passing false keeps the local pose, so the
    // body fits again when TakeBody brings it back.
    body.transform()->SetParent(transform()->parent(), false);
    parkedBodies[static_cast<size_t>(index)] = &body;
}

AIVehicleBody* AIStreetBodyControl::TakeBody(int32_t index) {
    const auto slot = static_cast<size_t>(index);
    AIVehicleBody* parked = slot < parkedBodies.size() ? parkedBodies[slot].Get() : nullptr;
    if (!parked) return MakeBody(index);
    // Emptied so that the list does not offer a body that is in use.
    parkedBodies[slot] = nullptr;
    parked->transform()->SetParent(transform(), false);
    parked->gameObject()->SetActive(true);
    return parked;
}

void AIStreetBodyControl::SetUpWheel() {
    const AIVehicleBody* body = currentBody.Get();
    if (!body || !body->forwardWheel || !body->backWheel) return;
    const engine::Transform& front = *body->forwardWheel;
    const engine::Transform& back = *body->backWheel;
    // The order must match wheelSuspensions: front, its mirror, back, its mirror. Index 0 is also
    // the wheel that the ground check and the radius are read from.
    const std::array<engine::Vector3, 4> positions{front.localPosition(), Mirrored(front.localPosition()),
                                                   back.localPosition(), Mirrored(back.localPosition())};
    const std::array<engine::Vector3, 4> scales{front.localScale(), front.localScale(), back.localScale(),
                                                back.localScale()};
    for (size_t i = 0; i < wheelSuspensions.size(); ++i) {
        WheelSuspension* wheel = wheelSuspensions[i].Get();
        if (!wheel) continue;
        wheel->transform()->SetLocalPosition(positions[i]);
        wheel->transform()->SetLocalScale(scales[i]);
        if (engine::MeshFilter* filter = wheel->meshFilter.Get()) filter->SetSharedMesh(body->wheelMesh);
        if (engine::MeshRenderer* renderer = wheel->meshRender.Get())
            renderer->SetSharedMaterial(body->wheelMaterial);
    }
}

void AIStreetBodyControl::ReleaseWheels() {
    for (const engine::Ref<WheelSuspension>& suspension : wheelSuspensions) {
        if (!suspension) continue;
        if (engine::WheelCollider* w = suspension->wheelCollider.Get()) {
            w->SetSteerAngle(kWheelRest);
            w->SetMotorTorque(kWheelRest);
        }
    }
}

void AIStreetBodyControl::ResetState() {
    if (engine::Rigidbody* rigid = targetBody.Get()) {
        rigid->SetVelocity({});
        rigid->SetAngularVelocity({});
    }
    boostForceFactor = 1.0f;
    ReleaseWheels();
}

void AIStreetBodyControl::UpdatePhysics() {
    engine::Rigidbody* rigid = targetBody.Get();
    if (!rigid) return;
    const engine::Transform& self = *transform();
    // Only the part along the car's own forward axis counts, so sideways sliding adds nothing and
    // reversing is negative. 10 m/s gives 36.
    const float speed = self.InverseTransformDirection(rigid->velocity()).z * kKmhPerMetrePerSecond;
    const bool grounded = IsGrounded();
    rigid->SetDrag(grounded ? kGroundedDrag : kAirborneDrag);
    // Each of the four wheels gets a quarter: a curve value of 200 with a gearing of 10 gives 500
    // per wheel. In the air the torque is zero.
    const float torque = (grounded ? 1.0f : 0.0f) * motorTorque.Evaluate(speed) * diffGearing * 0.25f;
    for (const engine::Ref<WheelSuspension>& suspension : wheelSuspensions) {
        if (!suspension) continue;
        if (engine::WheelCollider* w = suspension->wheelCollider.Get()) w->SetMotorTorque(torque);
    }
    // The boost pushes in the air as well, while the downforce below needs ground contact.
    rigid->AddForce(self.forward() * (boostForce * boostForceFactor));
    if (grounded) rigid->AddForce(-self.up() * (speed * downForce));
}

bool AIStreetBodyControl::IsGrounded() {
    const int64_t frame = engine::Time::frameCount();
    // The first call in a frame decides the answer for the rest of it, even if the wheel's contact
    // changes in between.
    if (lastGroundCheck == frame) return isGrounded;
    lastGroundCheck = frame;
    const WheelSuspension* front = wheelSuspensions[0].Get();
    const engine::WheelCollider* wheel = front ? front->wheelCollider.Get() : nullptr;
    isGrounded = wheel && wheel->isGrounded();
    return isGrounded;
}

float AIStreetBodyControl::GetWheelRadius() const {
    const WheelSuspension* front = wheelSuspensions[0].Get();
    const engine::WheelCollider* wheel = front ? front->wheelCollider.Get() : nullptr;
    // Without a front wheel collider the radius is 0, and RandomBody then works out the contact
    // offset from that.
    return wheel ? wheel->radius() : 0.0f;
}

}  // namespace race
