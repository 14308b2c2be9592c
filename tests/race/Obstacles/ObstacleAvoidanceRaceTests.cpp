#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "platform/layers/LayerTable.h"
#include "race/AI/AICarController.h"
#include "race/AI/SimpleAIIntelligenceSO.h"
#include "race/Obstacles/HorizontalMovableObstacleController.h"
#include "race/Obstacles/ObstacleSystem.h"
#include "race/Obstacles/ObstacleTypes.h"
#include "race/Track/BakedLevel.h"
#include "race/Track/LevelObjectBuilders.h"
#include "race/Track/LevelRoadMap.h"
#include "race/support/FixtureTrack.h"
#include "race/support/RaceCarBuilder.h"
#include "support/EngineFixture.h"

using namespace race;
using namespace fixture_track;
using engine::GameObject;

namespace {

constexpr double kFrame = 1.0 / 45.0;  // the headless race's frame
constexpr float kStep = 0.018f;        // the race's physics step
constexpr float kHalfWidth = 8.0f;
constexpr int kStartIndex = 30;      // the car's road point (60 m)
constexpr int kObstacleIndex = 200;  // the obstacle's (400 m)
constexpr float kSwing = 5.0f;       // metres either side of the centre
constexpr float kMaxSpeed = 22.0f;

// One computer driver on wheel colliders driving a straight level with its road, and a block swinging
// across the road ahead of it, built as the levels build it.
class ObstacleAvoidanceRaceTest : public EngineFixture {
protected:
    struct Outcome {
        std::optional<float> arrival;  // seconds until the car reached the obstacle's progress
        bool died = false;
        float clearance = 0.0f;       // metres from the car's centre to the block's as it passed
        float lateralAtPass = 0.0f;   // the car's lateral offset then, in half widths
        float obstacleAtPass = 0.0f;  // the block's, in half widths
    };

    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(platform::LayerTable::Load(RACER_SOURCE_DIR "/content/layers.json"));
        ObstacleTypes::Register();
        brain = engine::AssetDatabase::Create<SimpleAIIntelligenceSO>("Brain");
        brain->m_RandomTurnDelayTime = {100.0f, 100.0f};
        brain->m_MaxSpeedChangeDelay = {100.0f, 100.0f};
        brain->m_ResetStateInitMaxSpeed = {1.0f, 1.0f};
        brain->m_AheadDistance = {0.0f, 0.0f};
    }

    // A fresh race: the car drives until 30 m past the obstacle's progress or 40 s; with an obstacle
    // swinging at `speed`, listed in the level's registry when `listed`.
    Outcome Race(std::optional<float> swingSpeed, bool listed) {
        engine::Engine::Reset(std::make_unique<engine::ManualClock>());
        engine::Random::InitState(7);
        engine::Time::SetFixedDeltaTime(kStep);
        GameObject* level = GameObject::Create("Level");
        MapSplineManager* track = MakeTrack(RoadThrough(Straight(320), OnFirstLateral), {Flat(kHalfWidth)});
        level->AddComponent<LevelRoadMap>()->splineManager = track;
        race_car::BuildRoad(track->roadPoints, track->roadLaterals);
        HorizontalMovableObstacleController* obstacle = nullptr;
        if (swingSpeed) {
            LevelObject placed;
            placed.type = "HorizontalMovableObstacle";
            placed.pose.position = track->roadPoints[kObstacleIndex].position;
            placed.settings = {{"lateralOffset", kSwing}, {"startLateral", 0.0f}, {"speed", *swingSpeed}};
            EXPECT_TRUE(LevelObjectBuilders::Build(*level, placed));
            obstacle = level->GetComponentInChildren<HorizontalMovableObstacleController>();
            if (!listed) ObstacleSystem::current()->obstacles.clear();
        }

        race_car::RaceCar car = race_car::Build("AI", [] {});
        car.driver->SetEnabled(false);  // the computer driver drives
        car.root->transform()->Find("Collider_Road")->gameObject()->SetTag("Car");
        auto* ai = car.root->AddComponent<AICarController>();
        ai->vehicleMovement = car.movement;
        ai->vehicleBodyControl = car.drive;
        ai->Initialize(nullptr);
        ai->SetBrainAI(brain);
        ai->SetMaxSpeed(kMaxSpeed);
        ai->ResetState();
        car.movement->maxLateralOffset = kHalfWidth;
        car.movement->Teleport(kStartIndex);
        ai->isAlive = true;
        ai->StartRace();

        Outcome outcome;
        const float target = track->roadPoints[kObstacleIndex].progress;
        const engine::Transform* block = obstacle ? obstacle->targetBody->transform() : nullptr;
        for (double t = 0.0; t < 40.0 && !outcome.died; t += kFrame) {
            engine::Engine::Step(kFrame);
            outcome.died = !ai->isAlive;
            const float driven = car.movement->DistanceVehicleTraveled();
            if (!outcome.arrival && driven >= target) {
                outcome.arrival = static_cast<float>(t);
                outcome.lateralAtPass = car.movement->currentLateralOffset / kHalfWidth;
                if (block) {
                    outcome.obstacleAtPass = block->position().x / kHalfWidth;
                    outcome.clearance = std::abs(car.root->transform()->position().x - block->position().x);
                }
            }
            if (driven > target + 30.0f) break;
        }
        return outcome;
    }

    SimpleAIIntelligenceSO* brain = nullptr;
};

}  // namespace

TEST_F(ObstacleAvoidanceRaceTest, AComputerCarMovesIntoASafeRangeAndPassesASwingingBlock) {
    // Without the block the car keeps the centre; time its arrival.
    const Outcome free = Race(std::nullopt, false);
    ASSERT_TRUE(free.arrival);
    EXPECT_NEAR(free.lateralAtPass, 0.0f, 0.02f);
    // A swing that starts at the centre and crosses it again as the car arrives.
    const float speed = 2.0f * engine::Mathf::PI *
                        std::round(*free.arrival * 0.8f / (2.0f * engine::Mathf::PI)) / *free.arrival;
    ASSERT_GT(speed, 0.4f);

    const Outcome unseen = Race(speed, false);
    EXPECT_TRUE(unseen.died) << "a car that does not know the block hits it";

    const Outcome avoided = Race(speed, true);
    EXPECT_FALSE(avoided.died);
    ASSERT_TRUE(avoided.arrival);
    EXPECT_GT(std::abs(avoided.lateralAtPass), 0.25f) << "moved off the centre line";
    EXPECT_GE(std::abs(avoided.lateralAtPass - avoided.obstacleAtPass), 0.2f)
        << "in a safe range as it passed";
    EXPECT_GT(avoided.clearance, 1.5f);
}
