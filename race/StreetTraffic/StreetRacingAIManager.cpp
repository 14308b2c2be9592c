/*
 * Spawns street traffic from a sorted schedule as the player advances along the road.
 * Initialization copies the road data, fills a pool of cars and rolls the schedule; Update then
 * compares the player's road index with the entries still to come and hands those reached to
 * Execute. A car leaves the pool for its run and returns through the callback that GenerateAI gave
 * it, or at once when it cannot be placed. Initialization has to run first, since isActive holds
 * Update back until then.
 */
#include "race/StreetTraffic/StreetRacingAIManager.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "race/StreetTraffic/GenerateStreetRacingAIData.h"

namespace race {

void StreetRacingAIManager::Initialization(int32_t carCount, std::span<const RoadPoint> points,
                                           std::span<const RoadPoint> oppositePoints,
                                           std::span<const GenerateAIData> aiData,
                                           std::span<const RoadLateral> laterals, IVehicleRoadIndex* player,
                                           int32_t laneCount) {
    // The copies let the caller's arrays end with the call. The laterals and the player are stored
    // before the pool is filled, because GenerateAI hands both to each new car.
    roadPoints = std::make_shared<const std::vector<RoadPoint>>(points.begin(), points.end());
    oppositeRoadPoints = std::make_shared<const std::vector<RoadPoint>>(oppositePoints.begin(), oppositePoints.end());
    roadLaterals = std::make_shared<const std::vector<RoadLateral>>(laterals.begin(), laterals.end());
    playerRoadIndex = player;
    roadLane = laneCount;
    for (int32_t i = 0; i < carCount; ++i)
        if (AIStreetManager* car = GenerateAI()) aiContainer.emplace_back(car);
    executeData = GenerateStreetRacingAIData::GenerateAIData(aiData);
    executeDataLength = static_cast<int32_t>(executeData.size());
    isActive = true;
    executeIndex = 0;
}

float StreetRacingAIManager::GetDistanceDrive() const {
    const IVehicleRoadIndex* player = playerRoadIndex.Get();
    return player ? player->GetDistanceDrive() : 0.0f;
}

void StreetRacingAIManager::BackToContainer(AIStreetManager& car) {
    aiContainer.emplace_back(&car);
}

AIStreetManager* StreetRacingAIManager::GenerateAI() {
    engine::GameObject* made = engine::Instantiate(aiTemplate, transform());
    AIStreetManager* car = made ? made->GetComponent<AIStreetManager>() : nullptr;
    if (!car) {
        engine::Debug::LogError("The traffic car template has no AIStreetManager; no traffic car is made.");
        if (made) engine::Object::DestroyImmediate(made);
        return nullptr;
    }
    car->Initialization(
        [self = engine::Ref<StreetRacingAIManager>(this)](AIStreetManager& returned) {
            // A car can come back after the manager is gone; Get then yields nothing and the car
            // is not pooled.
            if (StreetRacingAIManager* manager = self.Get()) manager->BackToContainer(returned);
        },
        roadLaterals, playerRoadIndex.Get());
    return car;
}

AIStreetManager* StreetRacingAIManager::TakeFromPool() {
    while (!aiContainer.empty()) {
        // References that no longer lead to a car are dropped here, so the pool's size can exceed
        // the number of usable cars.
        AIStreetManager* car = aiContainer.front().Get();
        aiContainer.pop_front();
        if (car) return car;
    }
    return GenerateAI();
}

void StreetRacingAIManager::Update() {
    if (!isActive) return;
    const IVehicleRoadIndex* player = playerRoadIndex.Get();
    if (!player) return;
    const int32_t reached = player->GetCurrentIndex();
    for (int32_t i = executeIndex; i < executeDataLength; ++i) {
        ExecuteAIData& entry = executeData[static_cast<size_t>(i)];
        if (entry.isExecute) continue;
        // The sort by spawn index lets the first entry ahead of the player end the scan. With
        // entries at 10, 40 and 90 and the player at 50, the first two spawn in this call and the
        // third waits.
        if (entry.executeIndex > reached) break;
        executeIndex = i;
        Execute(entry);
    }
}

void StreetRacingAIManager::Execute(ExecuteAIData& entry) {
    // Marked before the attempt, so an entry whose car cannot be made or placed is not tried again
    // on the next frame.
    entry.isExecute = true;
    AIStreetManager* car = TakeFromPool();
    if (!car) return;
    bool placed = false;
    switch (entry.direction) {
        case ExecuteDirection::Up:
            placed = car->Spawn(roadPoints, entry.activeIndex, entry.laneIndex, roadLane, entry.speed, entry.direction,
                                entry.isBigSize);
            break;
        case ExecuteDirection::Down: {
            // The oncoming points run against the player's, so the index is mirrored: with 500
            // points, active index 120 becomes 499 - 120 = 379.
            const auto last = static_cast<int32_t>(oppositeRoadPoints->size()) - 1;
            placed = car->Spawn(oppositeRoadPoints, last - entry.activeIndex, entry.laneIndex, roadLane, entry.speed,
                                entry.direction, entry.isBigSize);
            break;
        }
        case ExecuteDirection::Left:
        case ExecuteDirection::Right:
            placed = car->SpawnHorizontal(roadPoints, entry.activeIndex, entry.offset, horizontalSpawnDistance,
                                          entry.speed, entry.direction, entry.isBigSize);
            break;
    }
    if (placed) return;
    engine::Debug::LogWarning("Traffic car outside the road, back to the pool: " + entry.ToString());
    BackToContainer(*car);
}

}  // namespace race
