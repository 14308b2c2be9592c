#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "race/Physics/IVehicleRoadIndex.h"
#include "race/Track/RoadLateral.h"
#include "race/Track/RoadPoint.h"
#include "race/Vehicle/ICheckIsGrounded.h"

namespace race {

class MapSplineManager;

// Reads a car body's current position and rotation each time it is called.
using GetBodyPositionAndRotation = std::function<void(engine::Vector3& position, engine::Quaternion& rotation)>;

// Holds a car's rigid body to the baked track once per physics step: finds the car on the road points,
// pulls it toward the road with its own gravity, caps its speed and turns its velocity toward a point
// ahead at the wanted lateral offset, turns the body with the road and reports falling off it. Flat roads
// and tube roads, driven on the inside of a tube around the road points.
class VehiclePhysics : public engine::Component, public IVehicleRoadIndex {
public:
    static constexpr float kFallOutHeight = -4.0f;         // below the road by more: off the road
    static constexpr float kFallOutLateralRatio = 2.5f;    // this many half widths sideways: off the road
    static constexpr float kTargetRotationAhead = 5.0f;    // metres ahead of the car the road is aimed at
    static constexpr float kTargetPositionAhead = 15.0f;   // metres ahead of the car the aim point lies
    static constexpr float kGripRamp = 0.04f;              // grip regained per step after a reset
    static constexpr float kRoadGravity = 25.0f;           // pull toward the road
    static constexpr float kMaxReactionForce = 30.0f;      // most push an upside-down car builds
    static constexpr float kReactionTurn = 5.0f;           // from this push on the body turns to the road
    static constexpr float kFlipRayLength = 4.0f;          // road this close below an upside-down car
    static constexpr float kMinTubeRadius = 1.0f;          // a lateral radius above this is a tube

    void Awake() override;

    int32_t GetCurrentIndex() const override;
    float GetRoadPointProgress() const override;
    float GetDistanceDrive() const override;
    // Binds the drive component and the fall-out callback.
    virtual void Initialization(std::function<void()> onFallOutOfRoad) = 0;
    // Binds the current track.
    virtual void ResetState() = 0;
    // Drops the lateral smoothing and the grip ramps.
    virtual void ResetRoadStage() = 0;
    // The steering angle in degrees.
    virtual void SetBodySteering(float steering) = 0;

    // One physics step; answers the projection's distance into the current segment. Allocates nothing.
    float HandlePhysics(bool isUsingNitro);

    float DistanceVehicleTraveled() const { return distanceVehicleTraveled; }
    void VehicleStartDistanceTraveled(float value) { distanceVehicleTraveled = value; }
    void SetMaxSpeed(float value) { maxSpeed = value; }
    float CurrentMaxSpeed() const { return maxSpeed; }
    void ControlMaxSpeedFactorByProgress(float value) { maxSpeedFactor = value; }
    float MaxSpeedFactor() const { return maxSpeedFactor; }
    float CurrentLateralOffset() const { return currentLateralOffset; }
    void HorizontalMove(float delta) { targetLateralOffset += delta; }
    void SetPosition(engine::Vector3 position);
    void SetRotation(engine::Quaternion rotation);
    // Freezes the body while the cars are placed on the grid.
    void LocateVehicles();
    void ForceGround() { isForceGround = true; }
    int32_t CurrentPointIndex() const { return currentPointIndex; }
    int32_t RoadPointLength() const { return roadPointLength; }
    bool IsEndPoint() const { return currentPointIndex >= roadPointLength - 2; }
    // A reader of the body's pose at the time of each call; it leaves its arguments alone once the body
    // is gone.
    race::GetBodyPositionAndRotation GetBodyPositionAndRotation() const;

    // The road d metres ahead of the current point, walking segments up to the one marked semilast and
    // never past the last one; beyond it the position runs straight on and the rotation stays.
    void GetPositionAndRotationFromCurrentPoint(float d, engine::Vector3& position,
                                                engine::Quaternion& rotation) const;
    engine::Vector3 GetPositionFromCurrentPoint(float d) const;
    engine::Quaternion GetRotationFromCurrentPoint(float d) const;

    engine::Ref<engine::Rigidbody> targetBody;       // the car's rigid body
    engine::Ref<engine::Transform> bodyTransform;    // the drive component's transform
    std::span<const RoadPoint> roadPoints;           // the bound track's road points
    std::span<const RoadLateral> roadLaterals;       // the bound track's cross-sections
    int32_t roadPointLength = 0;                     // number of road points
    int32_t currentPointIndex = 0;                   // first point of the segment the car is on
    bool useTargetLateralOffset = false;             // false: the next lateral step seeds the target
    engine::Vector3 vehiclePosition;                 // body position at the start of the step
    engine::Quaternion projectRotation;              // road rotation at the car's projection
    engine::Vector3 targetPosition;                  // polyline point ahead of the projection
    engine::Quaternion targetRotation;               // road rotation ahead of the projection
    float fixRotationSpeed = 1.0f;                   // pull of the rotation toward its target, 0 to 1
    float fixVelocitySpeed = 1.0f;                   // pull of the velocity toward its target, 0 to 1
    engine::Quaternion previousTargetRotation{0.0f, 0.0f, 0.0f, 0.0f};  // last step's; zero turns nothing
    engine::Vector3 fromTargetToLateralPosition;     // polyline at the target to the lateral target's surface
    engine::Vector3 targetForward;                   // axes of targetRotation
    engine::Vector3 targetUp;
    engine::Vector3 targetRight;
    engine::Vector3 gravityDirection;                // this car's gravity
    float distanceVehicleTraveled = 0.0f;            // metres along the track
    engine::Ref<ICheckIsGrounded> isGround;          // whether any wheel touches
    float targetLateralOffset = 0.0f;                // wanted lateral offset
    float currentLateralOffset = 0.0f;               // measured lateral offset (arc length on a tube)
    float surfaceSpeed = 0.0f;                       // capped speed along the road of the last step
    bool isForceGround = false;                      // after a respawn: keep the lateral state airborne
    float maxLateralOffset = 0.0f;                   // half width of the road in use
    int32_t roadLayerBitmask = 0;                    // the "Road" layer
    std::function<void()> onFallOutOfRoad;           // the car left the road
    float maxSpeed = 100.0f;                         // speed cap before its factors
    float maxSpeedFactor = 1.0f;                     // set by the race progress
    float nitroFactor = 1.0f;                        // raised by nitro
    float speedFactor = 1.0f;                        // scales the capped speed (pads, traffic)
    float reactionForce = 0.0f;                      // push built while upside down, 0 to 30
    float targetLateralOffsetSmooth = 0.0f;          // smoothed lateral target steered to
    bool isFlip = false;                             // airborne upside down over the road
    float ratioLateralSmooth = 0.2f;                 // share of the lateral gap closed per step

protected:
    // Binds the road arrays of a track; views of arrays the track owns, unused once it is gone. A road
    // point naming a cross-section that does not exist is logged; it reads as a flat road of no width.
    void BindRoad(MapSplineManager* track);
    // Binds road arrays that owner keeps; unused once the owner is gone.
    void BindRoad(engine::Object& owner, std::span<const RoadPoint> points,
                  std::span<const RoadLateral> laterals);

private:
    // Where a distance ahead of the current point falls: a point and the distance into its segment.
    struct RoadSpot {
        int32_t index = 0;      // the segment's first point
        float distance = 0.0f;  // metres into the segment
    };

    RoadSpot WalkRoad(float d) const;
    engine::Quaternion RotationAt(const RoadSpot& spot) const;
    const RoadLateral& LateralOf(const RoadPoint& point) const;
    void UpdateCurrentPointIndex();
    void HandleSameRoad(const RoadLateral& lateral, bool grounded, engine::Vector3 pointSpace,
                        engine::Vector3 projectPosition, engine::Vector3& velocity);
    void CalculateTargetLateralPosition(float maxOffset);
    // Sets the gravity and the lateral aim; answers the aim from the car to the lateral target ahead.
    engine::Vector3 CalculateGravityDirection(const RoadLateral& lateral, engine::Vector3 pointSpace,
                                              engine::Vector3 projectPosition);
    void CalculateSpeed(engine::Vector3& velocity, engine::Vector3 aim);
    void CalculateRotation(bool grounded);
    bool CalculatorFlip(bool grounded, engine::Vector3 up) const;
    engine::Quaternion CalculatorNewRotation(bool grounded, float yaw, engine::Vector3 up,
                                             engine::Quaternion rotation) const;
    float GetReactionForce();
    // The surface point of a tube of radius at a lateral offset, from its axis.
    engine::Vector3 TubeSurface(float offset, float radius) const;
    void FallOutOfRoad();

    engine::Ref<engine::Object> m_Road;  // keeps the bound arrays
};

}  // namespace race
