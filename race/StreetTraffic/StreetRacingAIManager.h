#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "race/Physics/IVehicleRoadIndex.h"
#include "race/StreetTraffic/AIStreetManager.h"
#include "race/StreetTraffic/AIStreetMovement.h"
#include "race/StreetTraffic/ExecuteAIData.h"
#include "race/StreetTraffic/GenerateAIData.h"
#include "race/Track/RoadLateral.h"
#include "race/Track/RoadPoint.h"

namespace race {

// The street traffic: rolls the map's spawn rules into a schedule before the race and spawns the
// scheduled cars from a pool as the player reaches their road index.
class StreetRacingAIManager : public engine::Component {
public:
    // Keeps copies of the map's arrays, fills the pool with carCount cars, builds the schedule and starts
    // spawning.
    void Initialization(int32_t carCount, std::span<const RoadPoint> roadPoints,
                        std::span<const RoadPoint> oppositeRoadPoints, std::span<const GenerateAIData> aiData,
                        std::span<const RoadLateral> roadLaterals, IVehicleRoadIndex* playerRoadIndex,
                        int32_t laneCount);
    // No further spawns; cars on the road drive on and retire.
    void OnRaceCompleted() { isActive = false; }
    // The player's distance driven, in kilometres (0 without a player).
    float GetDistanceDrive() const;
    // Puts a car back into the pool.
    void BackToContainer(AIStreetManager& car);

    // Spawns the entries the player has reached.
    void Update() override;

    // ------------------------------------------------------------------ set in the scene
    engine::Prefab aiTemplate;            // the traffic car
    float horizontalSpawnDistance = 0.0f;  // how far beside the road crossing cars appear

    // ------------------------------------------------------------------ state
    std::deque<engine::Ref<AIStreetManager>> aiContainer;  // idle cars, oldest first
    SharedRoadPoints roadPoints;                            // the player's carriageway
    SharedRoadPoints oppositeRoadPoints;                    // the oncoming one, in its driving order
    SharedRoadLaterals roadLaterals;                        // the cross-sections
    engine::Ref<IVehicleRoadIndex> playerRoadIndex;         // the player's road position
    std::vector<ExecuteAIData> executeData;                 // the schedule, by spawn index
    int32_t executeDataLength = 0;                          // its length
    int32_t executeIndex = 0;                               // the next entry to look at
    bool isActive = false;                                  // spawning
    int32_t roadLane = 1;                                   // lanes per carriageway

private:
    // A new car from the template under the manager, bound to the pool and the player.
    AIStreetManager* GenerateAI();
    // The oldest idle car, or a new one when the pool is empty.
    AIStreetManager* TakeFromPool();
    void Execute(ExecuteAIData& entry);
};

}  // namespace race
