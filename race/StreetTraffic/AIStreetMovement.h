#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "race/Physics/VehiclePhysics.h"
#include "race/StreetTraffic/AIStreetBodyControl.h"
#include "race/StreetTraffic/ExecuteDirection.h"
#include "race/Track/RoadLateral.h"
#include "race/Track/RoadPoint.h"

namespace race {

// Road arrays shared by the traffic manager and its cars: a car keeps those it drives on alive.
using SharedRoadPoints = std::shared_ptr<const std::vector<RoadPoint>>;
using SharedRoadLaterals = std::shared_ptr<const std::vector<RoadLateral>>;

// A traffic car's motion: the spline following in its lane on either carriageway, a crossing car's
// straight run across the road, lane changes at street obstacles and the slow-down after a hit.
class AIStreetMovement : public VehiclePhysics {
public:
    static constexpr int32_t kUpSlowDownAfter = 30;  // road points past its spawn an Up car keeps full speed
    static constexpr int32_t kUpSlowDownOver = 5;    // road points over which it then slows down
    static constexpr float kSlowSpeedFactor = 0.1f;  // slowest speed factor
    static constexpr int32_t kStoppedStartIndex = -100;  // start index of a car that has hit the player
    static constexpr float kCrossingGravity = 25.0f;     // pull on a crossing car
    static constexpr float kPlacementRayLength = 20.0f;  // how far below a road point the road is looked for
    static constexpr float kNoSpeedCap = 10000.0f;       // traffic drives uncapped in practice

    // Binds the drive component and the fall-out callback.
    void Initialization(std::function<void()> onFallOutOfRoad) override;
    // The road's cross-sections first.
    void Initialization(SharedRoadLaterals laterals, std::function<void()> onFallOutOfRoad);
    void ResetState() override {}
    void ResetRoadStage() override;
    void SetBodySteering(float) override {}

    // Places a lane car at a road point in its lane; false (nothing placed) for an index outside the
    // road points.
    bool Teleport(SharedRoadPoints points, int32_t index, int32_t lane, int32_t laneCount, float speed,
                  ExecuteDirection direction);
    // Places a crossing car beside the road at a share of a segment; false (nothing placed) for an index
    // without a segment after it.
    bool TeleportHorizontal(SharedRoadPoints points, int32_t index, float offset, float distance, float speed,
                            ExecuteDirection direction);
    // One physics step of the motion.
    void UpdatePhysic();
    // A street obstacle ahead: a lane car moves to a neighbouring lane.
    void TriggerObstacle();
    // After a hit: crawls on at the slowest speed factor.
    void Stop();
    // The lateral offset of a lane on a carriageway of half width maxOffset.
    float LaneOffset(int32_t lane, float maxOffset) const;
    // Aims at the current lane's offset.
    void GetOffset(float maxOffset) { targetLateralOffset = LaneOffset(laneIndex, maxOffset); }

    engine::Ref<AIStreetBodyControl> vehicleBodyControl;  // the car's drive component
    bool moveHorizontal = false;                          // a crossing car
    int32_t laneIndex = 0;                                // its lane
    int32_t laneCount = 1;                                // lanes of its carriageway
    ExecuteDirection direction = ExecuteDirection::Up;
    int32_t startIndex = 0;                               // the road index at which it was placed

private:
    // Binds road arrays this car keeps alive.
    void BindTrafficRoad(SharedRoadPoints points);
    // The half width at the current point (0 without a cross-section).
    float MaxOffsetHere() const;

    SharedRoadPoints m_RoadPoints;      // the carriageway driven on
    SharedRoadLaterals m_RoadLaterals;  // its cross-sections
};

}  // namespace race
