/*
 * Drives a car body along a road given as a chain of points, one physics step at a time. Each step
 * finds the car's segment, projects the car onto the road line, picks a target further ahead,
 * bends the velocity and rotation towards it and adds a pull towards the road surface. The helpers
 * pass their results through members, so their order within the step matters. A road must be bound
 * first, and its arrays must outlive the binding because only views of them are kept.
 */
#include "race/Physics/VehiclePhysics.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "race/Track/MapSplineManager.h"

namespace race {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kMinAimLength = 0.00001f;    // shorter aims and pulls count as none
// This comes to 5 degrees per metre, so a car 2 metres off its target steers by 10 degrees.
constexpr float kSteerPerOffset = 45.0f / 9.0f;  // degrees of steering per metre off the target
constexpr float kAirborneRoadBlend = 0.75f;  // share of the road rotation an airborne car turns to
constexpr float kMinTurnRate = 0.15f;        // slowest share of the rotation gap closed per step
constexpr float kTurnRateSpeed = 100.0f;     // surface speed at which the body turns at the full rate
// As the cosine of the angle between the two up directions, this means tilted by more than about
// 145 degrees.
constexpr float kUpsideDown = -0.825f;       // car up against road up below this: upside down
constexpr float kReactionBuild = 25.0f;      // push gained per second while upside down
constexpr float kReactionDecay = 20.0f;      // push lost per second otherwise

const RoadLateral kNoLateral{};  // stands in for a cross-section the track does not have

}  // namespace

void VehiclePhysics::Awake() {
    roadLayerBitmask = engine::LayerMask::GetMask("Road");
}

int32_t VehiclePhysics::GetCurrentIndex() const {
    return currentPointIndex;
}

float VehiclePhysics::GetRoadPointProgress() const {
    if (currentPointIndex < 0 || currentPointIndex >= roadPointLength) return 0.0f;
    return roadPoints[currentPointIndex].progress;
}

float VehiclePhysics::GetDistanceDrive() const {
    return distanceVehicleTraveled / 1000.0f;
}

void VehiclePhysics::BindRoad(MapSplineManager* track) {
    if (track) {
        BindRoad(*track, track->roadPoints, track->roadLaterals);
    } else {
        // Binding empty arrays clears the views and the cached length; the owner is then set to
        // null, which makes HandlePhysics return early.
        BindRoad(*this, {}, {});
        m_Road = nullptr;
    }
}

void VehiclePhysics::BindRoad(engine::Object& owner, std::span<const RoadPoint> points,
                              std::span<const RoadLateral> laterals) {
    m_Road = &owner;
    roadPoints = points;
    roadLaterals = laterals;
    roadPointLength = static_cast<int32_t>(roadPoints.size());
    const int32_t lateralCount = static_cast<int32_t>(roadLaterals.size());
    for (int32_t i = 0; i < roadPointLength; ++i) {
        const int32_t lateral = roadPoints[i].lateralIndex;
        // Only the first bad index is reported, as the loop stops there. LateralOf checks the
        // range again on each lookup, so the other bad ones are covered too.
        if (lateral >= 0 && lateral < lateralCount) continue;
        engine::Debug::LogError("Road point " + std::to_string(i) + " names cross-section " +
                                std::to_string(lateral) + " of " + std::to_string(lateralCount) +
                                "; it counts as a road of no width.");
        break;
    }
}

const RoadLateral& VehiclePhysics::LateralOf(const RoadPoint& point) const {
    const int32_t index = point.lateralIndex;
    return index >= 0 && index < static_cast<int32_t>(roadLaterals.size()) ? roadLaterals[index] : kNoLateral;
}

// ---------------------------------------------------------------------------------------------------
// Road lookups

VehiclePhysics::RoadSpot VehiclePhysics::WalkRoad(float d) const {
    // The walk starts at a point that has a successor, hence the limit of length - 2; a road of
    // one point gives index 0. Callers rule out an empty road beforehand.
    RoadSpot spot{std::clamp(currentPointIndex, 0, std::max(roadPointLength - 2, 0)), d};
    while (spot.index < roadPointLength - 2) {
        const RoadPoint& point = roadPoints[spot.index];
        // With segments of 10 metres, a distance of 25 from point 0 ends at point 2 with 5 left.
        // At a semilast point or the last segment the walk stops and the remainder may exceed the
        // segment's length, so positions run on straight along it.
        if (spot.distance <= point.distanceToNext || point.semilast) break;
        spot.distance -= point.distanceToNext;
        ++spot.index;
    }
    return spot;
}

Quaternion VehiclePhysics::RotationAt(const RoadSpot& spot) const {
    const RoadPoint& point = roadPoints[spot.index];
    if (spot.index + 1 >= roadPointLength) return point.rotation;
    // A segment of no length keeps its first point's rotation.
    const float t = point.distanceToNext > 0.0f ? spot.distance / point.distanceToNext : 0.0f;
    return Quaternion::Slerp(point.rotation, roadPoints[spot.index + 1].rotation, t);
}

void VehiclePhysics::GetPositionAndRotationFromCurrentPoint(float d, Vector3& position,
                                                            Quaternion& rotation) const {
    if (roadPointLength == 0) {
        position = Vector3::zero();
        rotation = Quaternion::identity();
        return;
    }
    const RoadSpot spot = WalkRoad(d);
    const RoadPoint& point = roadPoints[spot.index];
    // The remaining distance is in metres, which requires directionToNext to have unit length.
    position = point.position + point.directionToNext * spot.distance;
    rotation = RotationAt(spot);
}

Vector3 VehiclePhysics::GetPositionFromCurrentPoint(float d) const {
    if (roadPointLength == 0) return Vector3::zero();
    const RoadSpot spot = WalkRoad(d);
    const RoadPoint& point = roadPoints[spot.index];
    return point.position + point.directionToNext * spot.distance;
}

Quaternion VehiclePhysics::GetRotationFromCurrentPoint(float d) const {
    if (roadPointLength == 0) return Quaternion::identity();
    return RotationAt(WalkRoad(d));
}

// ---------------------------------------------------------------------------------------------------
// Body

void VehiclePhysics::SetPosition(Vector3 position) {
    if (engine::Rigidbody* body = targetBody.Get()) body->SetPosition(position);
}

void VehiclePhysics::SetRotation(Quaternion rotation) {
    if (engine::Rigidbody* body = targetBody.Get()) body->SetRotation(rotation);
}

void VehiclePhysics::LocateVehicles() {
    if (engine::Rigidbody* body = targetBody.Get())
        body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
}

race::GetBodyPositionAndRotation VehiclePhysics::GetBodyPositionAndRotation() const {
    // The function captures its own copy of the body reference rather than this component. When
    // the body is gone, it leaves the caller's position and rotation unchanged.
    return [body = targetBody](Vector3& position, Quaternion& rotation) {
        if (const engine::Rigidbody* rigid = body.Get()) {
            position = rigid->position();
            rotation = rigid->rotation();
        }
    };
}

void VehiclePhysics::FallOutOfRoad() {
    if (onFallOutOfRoad) onFallOutOfRoad();
}

// ---------------------------------------------------------------------------------------------------
// The step

float VehiclePhysics::HandlePhysics(bool isUsingNitro) {
    // The index may still advance to length - 2 during this step, where the next point exists; the
    // following call then stops here. On a road of 10 points, index 8 is handled once, in the step
    // that reaches it.
    if (currentPointIndex < 0 || currentPointIndex >= roadPointLength - 2) return 0.0f;
    engine::Rigidbody* body = targetBody.Get();
    ICheckIsGrounded* ground = isGround.Get();
    if (!body || !ground || !bodyTransform || !m_Road) return 0.0f;

    vehiclePosition = body->position();
    // This must precede the references below, which would otherwise describe the segment the car
    // has just left.
    UpdateCurrentPointIndex();
    const RoadPoint& point = roadPoints[currentPointIndex];
    const RoadPoint& next = roadPoints[currentPointIndex + 1];
    const RoadLateral& lateral = LateralOf(next);

    // A length: a car behind its point (just placed) counts forward.
    const float d = Vector3::Project(vehiclePosition - point.position, point.directionToNext).magnitude();
    Vector3 projectPosition;
    GetPositionAndRotationFromCurrentPoint(d, projectPosition, projectRotation);
    // The car's offset in the road's own frame: x to the right of the road line, y above it.
    const Vector3 pointSpace = Quaternion::Inverse(projectRotation) * (vehiclePosition - projectPosition);
    // Recomputed from the position each step, not summed up, so it falls when the car rolls back.
    // A point at 1500 metres with the car 20 past it gives 1520.
    distanceVehicleTraveled = point.progress + d;
    targetRotation = GetRotationFromCurrentPoint(d + kTargetRotationAhead);
    targetPosition = GetPositionFromCurrentPoint(d + kTargetPositionAhead);
    targetForward = targetRotation * Vector3::forward();

    Vector3 velocity = body->velocity();
    const bool grounded = ground->IsGrounded();
    // In the air the velocity turns with the road, so the car keeps its course relative to it.
    if (!grounded) velocity = (targetRotation * Quaternion::Inverse(previousTargetRotation)) * velocity;
    // Stored on grounded steps too, so the first step in the air turns the velocity by one step's
    // change only.
    previousTargetRotation = targetRotation;

    // Where the cross-section changes, the car has fallen only if it is too low for both of them.
    // That return skips the velocity update. Otherwise the road stage is reset, and without nitro
    // the car is not steered: it keeps its velocity apart from the pull below.
    if (point.lateralIndex != next.lateralIndex) {
        if (pointSpace.y + LateralOf(point).falloutBias < kFallOutHeight &&
            pointSpace.y + lateral.falloutBias < kFallOutHeight) {
            FallOutOfRoad();
            return d;
        }
        ResetRoadStage();
        if (isUsingNitro) HandleSameRoad(lateral, grounded, pointSpace, projectPosition, velocity);
    } else {
        HandleSameRoad(lateral, grounded, pointSpace, projectPosition, velocity);
    }

    const float reaction = GetReactionForce();
    // Uses the gravity direction HandleSameRoad has just set, or the last one when it was skipped.
    // The reaction is subtracted from the pull, so a growing reaction presses the car less towards
    // the road.
    velocity += gravityDirection * ((kRoadGravity - reaction) * engine::Time::fixedDeltaTime());
    body->SetVelocity(velocity);
    return d;
}

void VehiclePhysics::UpdateCurrentPointIndex() {
    // Looks up to four points ahead, farthest first, and takes the first whose start the car has
    // passed. From point 7 it tries 11, 10, 9 and 8, so a fast car can skip short segments. The
    // index does not move back here.
    for (int32_t j = std::min(currentPointIndex + 4, roadPointLength - 2); j > currentPointIndex; --j) {
        const RoadPoint& point = roadPoints[j];
        if (Vector3::Dot(point.directionToNext, vehiclePosition - point.position) > 0.0f) {
            currentPointIndex = j;
            return;
        }
    }
}

void VehiclePhysics::HandleSameRoad(const RoadLateral& lateral, bool grounded, Vector3 pointSpace,
                                    Vector3 projectPosition, Vector3& velocity) {
    if (pointSpace.y + lateral.falloutBias < kFallOutHeight) {
        FallOutOfRoad();
        return;
    }
    targetRight = targetRotation * Vector3::right();
    targetUp = targetRotation * Vector3::up();
    // In a tube the sideways distance is turned into a length along the wall: with radius 10 and x
    // = 5 the angle is 0.52 and the offset 5.24. The clamp keeps the arcsine defined when the car
    // is slightly outside the radius.
    if (lateral.radius > kMinTubeRadius) {
        // Arc length from the bottom of the tube.
        currentLateralOffset =
            lateral.radius * std::asin(Mathf::Clamp(pointSpace.x / lateral.radius, -1.0f, 1.0f));
    } else {
        currentLateralOffset = pointSpace.x;
    }
    // Each call feeds the next: the smoothed offset shapes the aim, the aim directs the velocity,
    // and the surface speed found there sets the turning rate.
    CalculateTargetLateralPosition(lateral.maxOffset);
    const Vector3 aim = CalculateGravityDirection(lateral, pointSpace, projectPosition);
    CalculateSpeed(velocity, aim);
    CalculateRotation(grounded);
    if (!grounded && !isForceGround) ResetRoadStage();
}

void VehiclePhysics::CalculateTargetLateralPosition(float maxOffset) {
    float target = targetLateralOffset;
    // On the first step the target starts at the car's present offset and the edge test is
    // skipped, so the car is not jerked sideways or judged by an old width.
    if (!useTargetLateralOffset) {
        useTargetLateralOffset = true;
        targetLateralOffsetSmooth = currentLateralOffset;
        target = currentLateralOffset;
    } else {
        // Measured against the width of the last step; a road of no width has no room beside its line.
        const bool offRoad = maxLateralOffset > 0.0f
                                 ? std::fabs(currentLateralOffset / maxLateralOffset) >= kFallOutLateralRatio
                                 : currentLateralOffset != 0.0f;
        if (offRoad) {
            FallOutOfRoad();
            return;
        }
    }
    maxLateralOffset = maxOffset;
    // Closes a fixed share of the gap per step: with a ratio of 0.1, a gap of 4 metres shrinks by
    // 0.4, then by 0.36. The clamped target stored below is what the next step starts from.
    targetLateralOffsetSmooth += (target - targetLateralOffsetSmooth) * Mathf::Clamp01(ratioLateralSmooth);
    targetLateralOffset = Mathf::Clamp(target, -maxOffset, maxOffset);
}

Vector3 VehiclePhysics::TubeSurface(float offset, float radius) const {
    // Gives the vector from the tube's axis to its wall: offset 0 points straight down, a quarter
    // of the circumference straight right. The radius must not be zero, and targetRight and
    // targetUp must already be set for this step.
    const float angle = offset / radius;
    return (targetRight * std::sin(angle) - targetUp * std::cos(angle)) * radius;
}

Vector3 VehiclePhysics::CalculateGravityDirection(const RoadLateral& lateral, Vector3 pointSpace,
                                                  Vector3 projectPosition) {
    const float smooth = targetLateralOffsetSmooth;
    const float current = currentLateralOffset;
    if (lateral.radius <= kMinTubeRadius) {
        // On a flat road the pull is straight down onto it. The returned aim leaves out the car's
        // height, so a jump does not alter the course.
        gravityDirection = -targetUp;
        fromTargetToLateralPosition = targetUp * pointSpace.y + targetRight * smooth;
        return (targetPosition + targetRight * smooth) - (projectPosition + targetRight * current);
    }
    fromTargetToLateralPosition = TubeSurface(smooth, lateral.radius);
    const float length = fromTargetToLateralPosition.magnitude();
    // Pressed outward onto the inside of the tube.
    gravityDirection = length > kMinAimLength ? fromTargetToLateralPosition / length : Vector3::zero();
    return (targetPosition + fromTargetToLateralPosition) -
           (projectPosition + TubeSurface(current, lateral.radius));
}

void VehiclePhysics::CalculateSpeed(Vector3& velocity, Vector3 aim) {
    const engine::Transform& drive = *bodyTransform;
    const Vector3 localVelocity = drive.InverseTransformDirection(velocity);
    const Vector3 localAim = drive.InverseTransformDirection(aim);
    const float aimLength = std::sqrt(localAim.x * localAim.x + localAim.z * localAim.z);
    const float aimX = aimLength > kMinAimLength ? localAim.x / aimLength : 0.0f;
    const float aimZ = aimLength > kMinAimLength ? localAim.z / aimLength : 0.0f;
    // The speed along the car's floor plane is kept but redirected to the aim, while the local
    // vertical part passes through. With a limit of 75 and a speed factor of 0.9, a speed of 80
    // becomes 67.5. An aim too short to have a direction asks for no horizontal speed.
    const float horizontalSpeed =
        std::sqrt(localVelocity.x * localVelocity.x + localVelocity.z * localVelocity.z);
    surfaceSpeed = speedFactor * std::min(horizontalSpeed, maxSpeed * maxSpeedFactor * nitroFactor);
    // Grip grows step by step to 1, so the velocity blends gradually into the wanted one.
    fixVelocitySpeed = std::min(fixVelocitySpeed + kGripRamp, 1.0f);
    const Vector3 wanted =
        drive.TransformDirection({aimX * surfaceSpeed, localVelocity.y, aimZ * surfaceSpeed});
    velocity = Vector3::Lerp(velocity, wanted, fixVelocitySpeed);
}

void VehiclePhysics::CalculateRotation(bool grounded) {
    const float steering = (targetLateralOffsetSmooth - currentLateralOffset) * kSteerPerOffset;
    SetBodySteering(steering);
    const Vector3 localForward = bodyTransform->InverseTransformDirection(targetForward);
    // Adds the steering to the angle between the car's heading and the road ahead: 10 degrees of
    // steering and a road bending 4 degrees right give 14.
    const float yaw = steering + std::atan2(localForward.x, localForward.z) * Mathf::Rad2Deg;
    engine::Rigidbody& body = *targetBody;
    const Quaternion rotation = body.rotation();
    const Vector3 up = rotation * Vector3::up();
    // Must be set before the new rotation is worked out, which reads it; GetReactionForce uses it
    // later in the step.
    isFlip = CalculatorFlip(grounded, up);
    const Quaternion wanted = CalculatorNewRotation(grounded, yaw, up, rotation);
    fixRotationSpeed = std::min(fixRotationSpeed + kGripRamp, 1.0f);
    // At full grip a surface speed of 50 closes half of the gap per step, anything under 15 closes
    // 0.15 of it, and 100 or more closes all of it.
    const float rate = fixRotationSpeed * Mathf::Clamp(surfaceSpeed / kTurnRateSpeed, kMinTurnRate, 1.0f);
    body.MoveRotation(Quaternion::SlerpUnclamped(rotation, wanted, rate));
}

bool VehiclePhysics::CalculatorFlip(bool grounded, Vector3 up) const {
    // Flipped means airborne with the roof towards the road; the ray then confirms that road is
    // within reach. The cheap tests come first and spare most steps the ray.
    if (grounded || Vector3::Dot(up, gravityDirection) <= 0.0f) return false;
    return engine::Physics::Raycast(vehiclePosition, gravityDirection, kFlipRayLength, roadLayerBitmask);
}

Quaternion VehiclePhysics::CalculatorNewRotation(bool grounded, float yaw, Vector3 up, Quaternion rotation) const {
    // A flipped car, or one pushed long enough, is turned to the road's rotation beneath it,
    // ignoring steering. Otherwise it yaws about its own up direction, and in the air leans mostly
    // towards the road ahead.
    if (isFlip || reactionForce >= kReactionTurn) return projectRotation;
    const Quaternion turned = Quaternion::AngleAxis(yaw, up) * rotation;
    return grounded ? turned : Quaternion::Lerp(turned, targetRotation, kAirborneRoadBlend);
}

float VehiclePhysics::GetReactionForce() {
    const float step = engine::Time::fixedDeltaTime();
    const Vector3 roadUp = projectRotation * Vector3::up();
    // Builds up only when the car is upside down and the flip test has not caught it. With steps
    // of 0.02 seconds it gains 0.5 per step and loses 0.4, staying between 0 and its maximum.
    if (!isFlip && Vector3::Dot(bodyTransform->up(), roadUp) < kUpsideDown) {
        reactionForce = std::min(reactionForce + kReactionBuild * step, kMaxReactionForce);
    } else {
        reactionForce = std::max(reactionForce - kReactionDecay * step, 0.0f);
    }
    return reactionForce;
}

}  // namespace race
