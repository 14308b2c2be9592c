#pragma once

#include <memory>
#include <vector>

#include "app/race/TrafficCarTemplates.h"
#include "core/GameUtilities/MainThreadDispatcher.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "platform/layers/LayerTable.h"
#include "engine/core/AssetDatabase.h"
#include "race/Physics/IVehicleRoadIndex.h"
#include "race/Street/CollisionEventChannelSO.h"
#include "race/StreetTraffic/AIStreetManager.h"
#include "race/StreetTraffic/GenerateAIData.h"
#include "race/StreetTraffic/StreetRacingAIManager.h"
#include "race/support/FixtureTrack.h"
#include "race/support/RaceCarBuilder.h"
#include "services/support/CatalogueFixture.h"

// The player's road position as a test sets it.
class PlayerRoadIndex final : public engine::Component, public race::IVehicleRoadIndex {
public:
    int32_t GetCurrentIndex() const override { return index; }
    float GetRoadPointProgress() const override { return 2.0f * static_cast<float>(index); }
    float GetDistanceDrive() const override { return distance; }

    int32_t index = 0;      // road point the player is at
    float distance = 0.0f;  // kilometres driven
};

// On a street analytics context: a straight two-way street of 400 points 2 m apart, half width 6, its oncoming carriageway 12 m to the
// left and running the other way, both on a road surface; the traffic manager with a traffic car of two
// small bodies and one big one, and the player's road position.
class TrafficRig : public CatalogueFixture {
protected:
    static constexpr int kPoints = 400;
    static constexpr float kHalfWidth = 6.0f;

    void SetUp() override {
        CatalogueFixture::SetUp();
        ASSERT_TRUE(platform::LayerTable::Load(RACER_SOURCE_DIR "/content/layers.json"));
        engine::Time::SetFixedDeltaTime(0.018f);
        engine::Random::InitState(7);
        core::MainThreadDispatcher::ResetStatics();
        core::MainThreadDispatcher::Initialization();
        laterals = {fixture_track::Flat(kHalfWidth)};
        road = fixture_track::RoadThrough(fixture_track::Straight(kPoints), fixture_track::OnFirstLateral);
        std::vector<engine::Vector3> oncoming;
        for (int i = kPoints - 1; i >= 0; --i) oncoming.push_back({-2.0f * kHalfWidth, 0.0f, 2.0f * static_cast<float>(i)});
        opposite = fixture_track::RoadThrough(oncoming, fixture_track::OnFirstLateral);
        race_car::BuildRoad(road, laterals);
        race_car::BuildRoad(opposite, laterals, "OncomingRoad");
        player = engine::GameObject::Create("Player")->AddComponent<PlayerRoadIndex>();
        manager = engine::GameObject::Create("Traffic")->AddComponent<race::StreetRacingAIManager>();
        app::TrafficCarTemplates::Settings settings;
        settings.smallCarSize = 2;
        settings.horizontalSpawnDistance = 5.0f;
        settings.bodies = {{"Small0", {1.7f, 1.4f, 4.0f}, 1000.0f, engine::Color::white()},
                           {"Small1", {1.8f, 1.4f, 4.4f}, 1200.0f, engine::Color::white()},
                           {"Big", {2.4f, 2.8f, 8.0f}, 2400.0f, engine::Color::white()}};
        carCollisions = engine::AssetDatabase::Create<race::CollisionEventChannelSO>("CarCollision");
        carCollisions->OnEventRaised.Add([this](race::CollisionData hit) { hits.push_back(hit); });
        app::TrafficCarTemplates::SetUp(*manager, settings, carCollisions);
    }

    void TearDown() override {
        core::MainThreadDispatcher::ResetStatics();
        CatalogueFixture::TearDown();
    }

    // One car of the entry spawning when the player reaches index.
    static race::GenerateAIData Rule(int32_t index, std::vector<race::SpawnData> spawns) {
        race::GenerateAIData rule;
        rule.spawnIndexRate = {index, index + 1};
        rule.actionConditions = {{1.0f, true, std::move(spawns)}};
        return rule;
    }
    // A certain spawn: same direction (or crossing right) when same, distance road points from the trigger.
    static race::SpawnData Car(bool crossing, bool same, int32_t distance, int32_t lane = 0, bool big = false) {
        race::SpawnData spawn;
        spawn.rate = 1.0f;
        spawn.moveLeftRight = crossing;
        spawn.laneIndex = lane;
        spawn.offset = 0.5f;
        spawn.sameDirectionRate = same ? 1.0f : 0.0f;
        spawn.distanceRandom = {distance, distance + 1};
        spawn.speedRandom = {3000.0f, 3000.0f};
        spawn.isBigSize = big;
        return spawn;
    }

    void StartTraffic(std::vector<race::GenerateAIData> rules, int32_t cars = 8) {
        manager->Initialization(cars, road, opposite, rules, laterals, player, 2);
    }

    // The traffic cars on the road.
    std::vector<race::AIStreetManager*> Active() const {
        std::vector<race::AIStreetManager*> cars;
        for (race::AIStreetManager* car : manager->gameObject()->GetComponentsInChildren<race::AIStreetManager>(true))
            if (car->gameObject()->activeSelf()) cars.push_back(car);
        return cars;
    }
    int Made() const {
        return static_cast<int>(manager->gameObject()->GetComponentsInChildren<race::AIStreetManager>(true).size());
    }
    int Pooled() const { return static_cast<int>(manager->aiContainer.size()); }

    std::vector<race::RoadLateral> laterals;
    std::vector<race::RoadPoint> road;
    std::vector<race::RoadPoint> opposite;
    PlayerRoadIndex* player = nullptr;
    race::StreetRacingAIManager* manager = nullptr;
    race::CollisionEventChannelSO* carCollisions = nullptr;  // the traffic's hits on the player
    std::vector<race::CollisionData> hits;                   // what it carried
};
