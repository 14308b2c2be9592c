#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "race/Physics/VehiclePhysics.h"
#include "race/Vehicle/VehicleBodyControl.h"

namespace race {

// A race car's motion: the spline following bound to the car's drive component and the current track,
// race start and progress, the fallback gravity of a car that is not under control, the speed pad, the
// speed the HUDs show, teleporting along the track and the nitro speed cap.
class VehicleMovement : public VehiclePhysics {
public:
    static constexpr float kNitroSpeedLimit = 90.0f;   // nitro doubles the cap up to this speed
    static constexpr float kSpeedPadFactor = 1.3f;     // speed factor a pad gives, falling back over 1 s
    static constexpr float kSpeedPadSeconds = 1.0f;
    static constexpr float kFallbackGravity = 30.0f;   // pull of a car that is not under control
    static constexpr float kTeleportRayLength = 20.0f;  // how far below a road point the road is looked for
    static constexpr int32_t kDisplayJitterCalls = 10;  // calls between two draws of the shown jitter
    static constexpr float kRaceEndDrag = 1.5f;         // the car rolls out after the finish

    void Start() override;

    void Initialization(std::function<void()> onFallOutOfRoad) override;
    // Binds the current level's track; logged when no level is loaded.
    void ResetState() override;
    void SetBodySteering(float steering) override;
    // The car has just taken first place.
    virtual void OnTop1() = 0;
    virtual void OnRaceCompleted() = 0;
    // One physics step; the driver calls it while the car is alive and under control.
    virtual void UpdatePhysics() = 0;

    // Releases the grid constraints and starts at road point 0.
    void StartRace();
    // An index outside the track is logged and ignored.
    void SetCurrentRoadPointIndex(int32_t index);
    void SetStartInfo(float start, float totalLength);
    // Share of the race driven, 0 to 1 (0 for a race of no length).
    float CurrentProgress() const;
    void SetStartRotation(engine::Quaternion rotation);
    void SetPlaceInfoPositionAndRotation(engine::Transform& tag) const;
    void GetCurrentPointTransform(engine::Vector3& position, engine::Quaternion& rotation) const;
    float GetSurfaceSpeed() const { return surfaceSpeed; }
    // The speed the HUDs show, with a slight jitter drawn every 11th call.
    float GetSurfaceSpeedDisplay();
    void SetTargetLateralOffsetNormalized(float value) { targetLateralOffset = maxLateralOffset * value; }
    // The lateral offset in half widths (0 on a road of no width).
    float GetCurrentLateralOffsetNormalized() const;
    // Pulls a car that is not under control toward the road's up.
    void ApplyGravity();
    // Moves the car to a road point, on the road below it when there is one; an index outside the track
    // or the current one is ignored.
    void Teleport(int32_t index);
    // The speed pad: speed factor 1.3, back to 1 over a second.
    void SpeedBooster();
    VehicleBodyControl* BodyControl() const { return vehicleBodyControl.Get(); }

    engine::Ref<VehicleBodyControl> vehicleBodyControl;  // the car's drive component
    float totalSplineLength = 0.0f;                      // metres of the race
    float startProgress = 0.0f;                          // the race's start on the progress scale
    int32_t instanceId = 0;                              // tag of the speed-pad tween
    int32_t randomDisplaySpeedTime = 0;                  // calls since the last jitter draw
    float randomDisplaySpeed = 1.0f;                     // jitter of the shown speed

protected:
    // The nitro speed factor for a speed cap: the cap doubles but stays within 90 per second.
    static float NitroFactorFor(float maxSpeed);
};

}  // namespace race
