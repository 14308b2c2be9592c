/*
 * Keeps a car's place on the road as a point index together with the distance driven at that
 * point, and derives progress, teleport poses and the current road pose from them. ResetState
 * binds the current track, and StartRace then releases the body and puts the car on point 0. Two
 * multipliers, speedFactor from speed pads and nitroFactor from nitro, scale the speed that is
 * shown. Most methods fetch the body or the drive component first and skip that part of their work
 * when it is gone.
 */
#include "race/Movement/VehicleMovement.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "engine/tween/Tweens.h"
#include "race/Track/MapSplineManager.h"

namespace race {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr float kDisplayJitterLow = 0.975f;  // the shown speed is this share of the real one or more
}  // namespace

// The id tags the speed-pad tween, so this has to run before SpeedBooster for the tween to be
// found again by its own tag.
void VehicleMovement::Start() {
    instanceId = GetInstanceID();
    currentPointIndex = 0;
    fixRotationSpeed = fixVelocitySpeed = 0.0f;
}

void VehicleMovement::Initialization(std::function<void()> onFallOutOfRoad) {
    this->onFallOutOfRoad = std::move(onFallOutOfRoad);
    isGround = vehicleBodyControl.Get();
    bodyTransform = vehicleBodyControl ? vehicleBodyControl->transform() : nullptr;
}

// A missing level is logged but does not stop the method: BindRoad then receives null.
void VehicleMovement::ResetState() {
    MapSplineManager* track = MapSplineManager::current();
    if (!track) engine::Debug::LogError("No level is loaded: the car has no road to follow.");
    BindRoad(track);
    useTargetLateralOffset = false;
}

void VehicleMovement::SetBodySteering(float steering) {
    if (VehicleBodyControl* control = vehicleBodyControl.Get()) control->steering = steering;
}

// Both factors return to 1 so that no boost carries over from an earlier race. On a road with no
// points index 0 is out of range, so it is logged and the position stays unset.
void VehicleMovement::StartRace() {
    if (engine::Rigidbody* body = targetBody.Get()) body->SetConstraints(engine::RigidbodyConstraints::None);
    nitroFactor = speedFactor = 1.0f;
    SetCurrentRoadPointIndex(0);
}

void VehicleMovement::SetCurrentRoadPointIndex(int32_t index) {
    if (index < 0 || index >= roadPointLength) {
        engine::Debug::LogError("Road point " + std::to_string(index) + " is not on the track (" +
                                std::to_string(roadPointLength) + " points); the car stays where it is.");
        return;
    }
    // Index and distance change together; setting the index alone would leave CurrentProgress
    // reporting the old place.
    currentPointIndex = index;
    distanceVehicleTraveled = roadPoints[index].progress;
}

void VehicleMovement::SetStartInfo(float start, float totalLength) {
    startProgress = start;
    totalSplineLength = totalLength;
}

// The distance is measured from the race's start, not from the track's. With a start at 50 and a
// length of 1000, a car at 300 gives (300 - 50) / 1000 = 0.25. A car still behind the start gives
// 0, and one past the end gives 1.
float VehicleMovement::CurrentProgress() const {
    if (totalSplineLength <= 0.0f) return 0.0f;
    return Mathf::Clamp01((distanceVehicleTraveled - startProgress) / totalSplineLength);
}

void VehicleMovement::SetStartRotation(Quaternion rotation) {
    projectRotation = rotation;
    // ApplyGravity pulls against this direction, so it has to match the new rotation.
    targetUp = rotation * Vector3::up();
}

void VehicleMovement::SetPlaceInfoPositionAndRotation(engine::Transform& tag) const {
    if (const engine::Rigidbody* body = targetBody.Get()) tag.SetLocalPosition(body->position());
    tag.SetLocalRotation(projectRotation);
}

void VehicleMovement::GetCurrentPointTransform(Vector3& position, Quaternion& rotation) const {
    if (currentPointIndex < 0 || currentPointIndex >= roadPointLength) return;
    position = roadPoints[currentPointIndex].position;
    rotation = roadPoints[currentPointIndex].rotation;
}

// The jitter is redrawn when the counter passes 10 and is held in between, so the number does not
// flicker on each call. The speed is capped at maxSpeed times nitroFactor before speedFactor
// applies, so a pad can lift the shown value above that cap.
float VehicleMovement::GetSurfaceSpeedDisplay() {
    if (++randomDisplaySpeedTime > kDisplayJitterCalls) {
        randomDisplaySpeed = engine::Random::Range(kDisplayJitterLow, 1.0f);
        randomDisplaySpeedTime = 0;
    }
    return randomDisplaySpeed * speedFactor * std::min(surfaceSpeed, maxSpeed * nitroFactor);
}

float VehicleMovement::GetCurrentLateralOffsetNormalized() const {
    return maxLateralOffset > 0.0f ? currentLateralOffset / maxLateralOffset : 0.0f;
}

// Adds one fixed step's worth of speed, for example 30 * 0.02 = 0.6 at a step of 0.02 s, so it
// must be called once per physics step.
void VehicleMovement::ApplyGravity() {
    if (engine::Rigidbody* body = targetBody.Get())
        body->SetVelocity(body->velocity() + targetUp * (-kFallbackGravity * engine::Time::fixedDeltaTime()));
}

void VehicleMovement::Teleport(int32_t index) {
    if (index < 0 || index >= roadPointLength || index == currentPointIndex) return;
    engine::Rigidbody* body = targetBody.Get();
    SetCurrentRoadPointIndex(index);
    const RoadPoint& point = roadPoints[index];
    const Vector3 up = point.rotation * Vector3::up();
    const Vector3 right = point.rotation * Vector3::right();
    // Keeps the car within one unit of the road's centre line, whatever its offset was before.
    currentLateralOffset = Mathf::Clamp(currentLateralOffset, -1.0f, 1.0f);
    if (!body) return;

    const VehicleBodyControl* control = vehicleBodyControl.Get();
    const engine::WheelCollider* wheel = control ? control->turnWheel[0].Get() : nullptr;
    const float radius = wheel ? wheel->radius() : 0.0f;
    engine::RaycastHit hit;
    // The ray starts one unit above the road point so that it begins over the surface, and then
    // looks down along the road's own up axis, which also works on banked road.
    if (engine::Physics::Raycast(point.position + up + right * currentLateralOffset, -up, hit, kTeleportRayLength,
                                 roadLayerBitmask)) {
        const VehicleBody* mounted = control ? control->body.Get() : nullptr;
        const float contactOffset = mounted ? mounted->GetContactWheelPointOffset(radius) : radius;
        // Lifts the body by its wheel contact offset plus half a unit, so that the wheels start
        // above the surface and not inside it.
        body->SetPosition(hit.point + hit.normal * (contactOffset + 0.5f));
        body->SetRotation(Quaternion::LookRotation(point.rotation * Vector3::forward(), hit.normal));
    } else {
        // With no surface found, the car takes the road point's own pose, raised by the wheel
        // radius.
        body->SetPosition(point.position + up * radius + right * currentLateralOffset);
        body->SetRotation(point.rotation);
    }
}

void VehicleMovement::SpeedBooster() {
    // Ends the fall-back of an earlier pad; otherwise two tweens would write speedFactor at the
    // same time.
    engine::Tweens::Kill(instanceId);
    speedFactor = kSpeedPadFactor;
    engine::Tweens::Float(kSpeedPadFactor, 1.0f, kSpeedPadSeconds, [this](float value) { speedFactor = value; })
        .SetEase(engine::Ease::Linear)
        .SetId(instanceId)
        .SetLink(this);
}

// Caps up to 45 are doubled; above that the factor shrinks so that the product is 90. A cap of 40
// gives 80 / 40 = 2, a cap of 60 gives 90 / 60 = 1.5.
float VehicleMovement::NitroFactorFor(float maxSpeed) {
    if (maxSpeed <= 0.0f) return 1.0f;
    return std::min(2.0f * maxSpeed, kNitroSpeedLimit) / maxSpeed;
}

}  // namespace race
