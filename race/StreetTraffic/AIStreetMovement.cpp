/*
 * Places a traffic car on the road and adjusts its motion each physics step. Both teleports store
 * the drive settings, check the index, bind the road points and then set the car on the surface
 * found by a downward ray, or near the road point when the ray misses. After that UpdatePhysic
 * either pulls a crossing car down or sets the speed factor of a lane car and passes it to the
 * inherited road following. Lane changes and the stop after a hit only alter values that later
 * steps read.
 */
#include "race/StreetTraffic/AIStreetMovement.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"

namespace race {

using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr float kPlacementLift = 0.5f;  // a placed car stands this much above its wheels' contact
}  // namespace

void AIStreetMovement::Initialization(std::function<void()> onFallOutOfRoad) {
    this->onFallOutOfRoad = std::move(onFallOutOfRoad);
    isGround = vehicleBodyControl.Get();
    bodyTransform = vehicleBodyControl ? vehicleBodyControl->transform() : nullptr;
}

void AIStreetMovement::Initialization(SharedRoadLaterals laterals, std::function<void()> onFallOutOfRoad) {
    m_RoadLaterals = std::move(laterals);
    // Forgetting the points makes the next teleport bind its road again, even if it is the same
    // array as before.
    m_RoadPoints = nullptr;
    BindRoad(*this, {}, m_RoadLaterals ? std::span<const RoadLateral>(*m_RoadLaterals) : std::span<const RoadLateral>());
    Initialization(std::move(onFallOutOfRoad));
}

void AIStreetMovement::ResetRoadStage() {
    useTargetLateralOffset = false;
    fixRotationSpeed = fixVelocitySpeed = 0.0f;
}

void AIStreetMovement::BindTrafficRoad(SharedRoadPoints points) {
    // Cars are often reused on the same carriageway, and an equal pointer means it is bound
    // already. Both callers rule out null points before this.
    if (points == m_RoadPoints) return;
    m_RoadPoints = std::move(points);
    BindRoad(*this, *m_RoadPoints,
             m_RoadLaterals ? std::span<const RoadLateral>(*m_RoadLaterals) : std::span<const RoadLateral>());
}

float AIStreetMovement::MaxOffsetHere() const {
    // A result of 0 makes LaneOffset return 0 for every lane, which puts the car on the centre
    // line.
    if (currentPointIndex < 0 || currentPointIndex >= roadPointLength) return 0.0f;
    const int32_t lateral = roadPoints[currentPointIndex].lateralIndex;
    return lateral >= 0 && lateral < static_cast<int32_t>(roadLaterals.size()) ? roadLaterals[lateral].maxOffset
                                                                                : 0.0f;
}

float AIStreetMovement::LaneOffset(int32_t lane, float maxOffset) const {
    const int32_t lanes = std::max(laneCount, 1);
    // Lanes count from the left edge, and a Down car counts from the other one. With a half width
    // of 6 and 3 lanes, each lane is 4 wide, so lane 0 lies at -4, lane 1 at 0 and lane 2 at 4;
    // for a Down car lane 0 lies at 4.
    const int32_t fromEdge = direction == ExecuteDirection::Down ? lanes - 1 - lane : lane;
    return maxOffset * 2.0f / static_cast<float>(lanes) * (static_cast<float>(fromEdge) + 0.5f) - maxOffset;
}

bool AIStreetMovement::Teleport(SharedRoadPoints points, int32_t index, int32_t lane, int32_t lanes, float speed,
                                ExecuteDirection driveDirection) {
    ratioLateralSmooth = 1.0f;
    laneIndex = lane;
    laneCount = lanes;
    direction = driveDirection;
    moveHorizontal = false;
    maxSpeed = kNoSpeedCap;
    if (AIStreetBodyControl* control = vehicleBodyControl.Get()) control->SetBoostForce(speed);
    // The lane, direction and push above are already changed when this refuses, but the road
    // binding and the car's position are not.
    if (!points || index < 0 || index >= static_cast<int32_t>(points->size())) return false;
    BindTrafficRoad(std::move(points));
    fixRotationSpeed = fixVelocitySpeed = 0.0f;
    // Set before the lane offset is worked out, because MaxOffsetHere reads the half width at the
    // current point.
    currentPointIndex = startIndex = index;
    const float offset = LaneOffset(lane, MaxOffsetHere());
    // Target and current offset start equal, so the car begins in its lane with no sideways gap to
    // close.
    targetLateralOffset = currentLateralOffset = offset;

    const RoadPoint& point = roadPoints[index];
    const Vector3 up = point.rotation * Vector3::up();
    const Vector3 right = point.rotation * Vector3::right();
    const AIStreetBodyControl* control = vehicleBodyControl.Get();
    Vector3 position;
    Quaternion rotation;
    engine::RaycastHit hit;
    // The ray starts 1 above the lane's spot, so it finds a surface slightly higher than the road
    // point as well as one up to 19 below it.
    if (engine::Physics::Raycast(point.position + up + right * offset, -up, hit, kPlacementRayLength,
                                 roadLayerBitmask)) {
        const float contact = control ? control->GetContactWheelOffset() : 0.0f;
        // A contact offset of 0.3 puts the origin 0.8 from the surface, so the car drops the last
        // 0.5 onto its wheels.
        position = hit.point + hit.normal * (contact + kPlacementLift);
        rotation = Quaternion::LookRotation(point.rotation * Vector3::forward(), hit.normal);
    } else {
        position = point.position + up * (control ? control->GetWheelRadius() : 0.0f) + right * offset;
        rotation = point.rotation;
    }
    transform()->SetPositionAndRotation(position, rotation);
    if (engine::Rigidbody* body = targetBody.Get()) body->SetConstraints(engine::RigidbodyConstraints::None);
    speedFactor = 1.0f;
    return true;
}

bool AIStreetMovement::TeleportHorizontal(SharedRoadPoints points, int32_t index, float offset, float distance,
                                          float speed, ExecuteDirection driveDirection) {
    moveHorizontal = true;
    direction = driveDirection;
    maxSpeed = kNoSpeedCap;
    if (AIStreetBodyControl* control = vehicleBodyControl.Get()) control->SetBoostForce(speed);
    fixRotationSpeed = fixVelocitySpeed = 0.0f;
    // The segment from this point to the next is needed, so the last road point is refused too.
    if (!points || index < 0 || index + 1 >= static_cast<int32_t>(points->size())) return false;
    BindTrafficRoad(std::move(points));
    currentPointIndex = index;

    const RoadPoint& from = roadPoints[index];
    const RoadPoint& to = roadPoints[index + 1];
    const Vector3 up = to.rotation * Vector3::up();
    const Vector3 right = to.rotation * Vector3::right();
    // A car crossing to the right starts on the left, at a negative distance along the right axis,
    // and faces right; a Left car is the mirror image.
    const float side = driveDirection == ExecuteDirection::Right ? -distance : distance;
    // An offset of 0.25 on a segment 20 long starts the car 5 past its first point.
    const Vector3 base = from.position + from.directionToNext * (from.distanceToNext * offset) + right * side;
    const Vector3 facing = driveDirection == ExecuteDirection::Right ? right : -right;
    const AIStreetBodyControl* control = vehicleBodyControl.Get();
    Vector3 position;
    Quaternion rotation;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(base + up, -up, hit, kPlacementRayLength, roadLayerBitmask)) {
        const float contact = control ? control->GetContactWheelOffset() : 0.0f;
        position = hit.point + hit.normal * (contact + kPlacementLift);
        rotation = Quaternion::LookRotation(facing, hit.normal);
    } else {
        position = from.position + up * (control ? control->GetWheelRadius() : 0.0f);
        rotation = Quaternion::LookRotation(facing, up);
    }
    transform()->SetPositionAndRotation(position, rotation);
    if (engine::Rigidbody* body = targetBody.Get()) body->SetConstraints(engine::RigidbodyConstraints::None);
    speedFactor = 1.0f;
    return true;
}

void AIStreetMovement::UpdatePhysic() {
    if (moveHorizontal) {
        // Gravity is added to the velocity by hand here, and the road following below is skipped,
        // so a crossing car keeps its straight line.
        if (engine::Rigidbody* body = targetBody.Get())
            body->SetVelocity(body->velocity() + gravityDirection * (kCrossingGravity * engine::Time::fixedDeltaTime()));
        return;
    }
    if (direction == ExecuteDirection::Up) {
        // Full speed lasts 30 points from the start index, then falls over 5: at 33 points the
        // factor is 0.4, and from 35 on it stays at 0.1. Before that the share is negative and
        // clamps to 0.
        const float past = static_cast<float>(currentPointIndex - startIndex - kUpSlowDownAfter);
        speedFactor = std::max(kSlowSpeedFactor, 1.0f - engine::Mathf::Clamp01(past / kUpSlowDownOver));
    }
    HandlePhysics(false);
}

void AIStreetMovement::TriggerObstacle() {
    if (moveHorizontal || laneCount < 2) return;
    // A car in an edge lane has one neighbour and moves there; one in between goes left or right
    // at random. With two lanes it simply changes to the other.
    if (laneIndex <= 0) {
        laneIndex = 1;
    } else if (laneIndex >= laneCount - 1) {
        laneIndex = laneCount - 2;
    } else {
        laneIndex += engine::Random::Range(0, 2) == 0 ? -1 : 1;
    }
    // Only the target offset changes; the current offset is left as it is, so the car is not moved
    // at once.
    GetOffset(MaxOffsetHere());
}

void AIStreetMovement::Stop() {
    speedFactor = kSlowSpeedFactor;
    // An Up car recomputes its factor each step, which would undo the line above. From -100 even
    // road index 0 counts as 70 points past the slow-down mark, so the factor stays at 0.1.
    startIndex = kStoppedStartIndex;
}

}  // namespace race
