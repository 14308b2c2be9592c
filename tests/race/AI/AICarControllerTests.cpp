/*
 * Computer drivers are tested without running the race: each test places cars by road point and
 * distance, calls ControlStep or an event method, and reads the state, targets and speed limits
 * that result. The fixture builds the track, the cars and one brain shared by the three drivers,
 * whose ranges are mostly narrowed to single values so that results can be computed by hand. A
 * test that needs other behaviour changes the brain first, and then resets the car if the values
 * are drawn on reset. The covered behaviour is obstacle avoidance, random turns, the speed wave,
 * catching up with the player, keeping clear of other cars, and respawning.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "race/AI/AICarController.h"
#include "race/AI/SimpleAIIntelligenceSO.h"
#include "race/Actors/CarActorManager.h"
#include "race/Movement/AIMovement.h"
#include "race/Obstacles/ObstacleSystem.h"
#include "race/support/FixtureTrack.h"
#include "race/support/TestActors.h"
#include "support/EngineFixture.h"

using namespace race;
using engine::GameObject;
using engine::Vector3;

namespace {

// Seconds per control step; the step counts in the tests are worked out from it.
constexpr float kStep = 0.018f;
// Normalized lateral offsets are metres divided by this: 4 m to the side is 0.5.
constexpr float kHalfWidth = 8.0f;

// A brain that remembers which respawn delay was asked for.
class RespawnSpyBrain final : public SimpleAIIntelligenceSO {
public:
    float GetTimeRespawn(bool isAheadPlayer) override {
        asked.push_back(isAheadPlayer);
        // The base still supplies the delay, so the car behaves as with an ordinary brain while
        // the argument is recorded.
        return SimpleAIIntelligenceSO::GetTimeRespawn(isAheadPlayer);
    }
    void UpdateProgress(float progress) override { reported.push_back(progress); }

    std::vector<bool> asked;       // the argument of each respawn delay call
    std::vector<float> reported;   // each progress reported
};

// The player and three computer drivers on a straight 400 m track, bound to it but not stepped: the
// tests place the cars and run control steps by hand. The brain draws fixed values.
class AICarControllerTest : public EngineFixture {
protected:
    // The brain is configured first, then the scene is built, then the manager is initialized, and
    // the cars are reset last. The car reset draws speeds from the brain and scales them by the
    // maximum speed, so both must be in place before it.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Random::InitState(5);
        engine::Time::SetFixedDeltaTime(kStep);
        brain = engine::AssetDatabase::Create<RespawnSpyBrain>("Brain");
        // Delays of 100 s keep random turns and later speed waves out of tests that last a few
        // steps. A test about either sets a short delay itself.
        brain->m_RandomTurnDelayTime = {100.0f, 100.0f};
        brain->m_MaxSpeedChangeDelay = {100.0f, 100.0f};
        // No look-ahead beyond what a test arranges, and a jump threshold of 90 m with a jump
        // target 12 road points behind the player.
        brain->m_AheadDistance = {0.0f, 0.0f};
        brain->m_TeleportRushPlayerThreshold = {90.0f, 90.0f};
        brain->m_TeleportDistance = {12.0f, 12.0f};
        brain->m_SpeedRush = {1.5f, 1.5f};
        brain->m_AvoidOtherVehicleDistanceDirection = {0.2f, 0.2f};
        brain->m_AvoidOtherVehicleSpeed = {1.0f, 1.0f};

        engine::Engine::BeginBuild();
        fixture_track::MakeTrack(fixture_track::RoadThrough(fixture_track::Straight(200), fixture_track::OnFirstLateral),
                                 {fixture_track::Flat(kHalfWidth)});
        manager = GameObject::Create("CarActorManager")->AddComponent<CarActorManager>();
        GameObject* playerCar = GameObject::Create("Player");
        player = playerCar->AddComponent<test_actors::TestActor>();
        playerMovement = playerCar->AddComponent<test_actors::PlainMovement>();
        player->vehicleMovement = playerMovement;
        player->isPlayer = true;
        manager->carActors.emplace_back(player);
        for (size_t i = 0; i < ai.size(); ++i) {
            GameObject* car = GameObject::Create("AI" + std::to_string(i + 1));
            auto* drive = car->AddComponent<VehicleBodyControl>();
            auto* movement = car->AddComponent<AIMovement>();
            // Movement and controller must share one VehicleBodyControl, as the controller's boost
            // and throttle are read from that object.
            movement->vehicleBodyControl = drive;
            ai[i] = car->AddComponent<AICarController>();
            ai[i]->vehicleMovement = movement;
            ai[i]->vehicleBodyControl = drive;
            manager->carActors.emplace_back(ai[i]);
        }
        // The player and all three drivers take part; lowering this count leaves the last ones
        // out.
        manager->activeActor = 4;
        obstacles = GameObject::Create("Obstacles")->AddComponent<ObstacleSystem>();
        engine::Engine::EndBuild();

        manager->Initialization({});
        for (CarActor* actor : Actors()) {
            actor->vehicleMovement->ResetState();
            actor->vehicleMovement->maxLateralOffset = kHalfWidth;
            actor->isAlive = actor->canControl = true;
        }
        for (AICarController* car : ai) {
            car->SetBrainAI(brain);
            car->vehicleBodyControl->boostForce = 1000.0f;
            // The base for the brain's speed factors: a factor of 1.4 means 56.
            car->SetMaxSpeed(40.0f);
            car->ResetState();
        }
    }
    std::vector<CarActor*> Actors() const { return {player, ai[0], ai[1], ai[2]}; }
    static VehicleMovement& Movement(CarActor* actor) { return *actor->vehicleMovement.Get(); }
    // Puts a car on a road point (2 m apart) at a distance travelled.
    static void Place(CarActor* actor, int32_t index, float distance) {
        // Index and distance are separate values and neither is derived from the other here. Jumps
        // are checked by index and gaps by distance, so a test may set a pair that does not match
        // on the road.
        Movement(actor).SetCurrentRoadPointIndex(index);
        Movement(actor).VehicleStartDistanceTraveled(distance);
    }
    ObstacleController* AddObstacle(float progress, std::vector<FloatRange> safe) {
        auto* obstacle = GameObject::Create("Obstacle")->AddComponent<ObstacleController>();
        obstacle->progress = progress;
        obstacle->avoidData.lateralOffsetNormalizedSafeRanges = std::move(safe);
        // Counted from the stored list, since the parameter has been moved from by now.
        obstacle->avoidData.floatRangeCount = static_cast<int32_t>(obstacle->avoidData.lateralOffsetNormalizedSafeRanges.size());
        obstacles->obstacles.emplace_back(obstacle);
        return obstacle;
    }

    RespawnSpyBrain* brain = nullptr;
    CarActorManager* manager = nullptr;
    test_actors::TestActor* player = nullptr;
    test_actors::PlainMovement* playerMovement = nullptr;
    std::array<AICarController*, 3> ai{};
    ObstacleSystem* obstacles = nullptr;
};

}  // namespace

TEST_F(AICarControllerTest, ObstacleAvoidanceTakesTheClosestSafeRangeAndEndsPastIt) {
    AICarController& car = *ai[0];
    // From 0.1 the first range begins 0.15 away and the second 0.35 away, so the target must land
    // in the first although both are open.
    AddObstacle(100.0f, {{0.25f, 1.0f}, {-1.0f, -0.25f}});
    Place(&car, 30, 60.0f);
    Place(player, 30, 60.0f);
    Movement(&car).currentLateralOffset = 0.8f;  // 0.1 of the half width
    car.OnRespawn();                              // already inside the enter distance: next step
    // OnRespawn alone has to find the obstacle; the state changes in the control step that
    // follows.
    ASSERT_TRUE(car.hasObstacle);
    car.ControlStep();
    EXPECT_EQ(car.state, AICarController::State::AvoidObstacle);
    EXPECT_GE(car.lateralOffsetNormalizedTarget, 0.25f);
    EXPECT_LE(car.lateralOffsetNormalizedTarget, 1.0f);
    const float arrival = 40.0f / 0.1f;  // standing still: 40 m at 0.1 m/s
    // The rate spreads the sideways move over the time to the obstacle. A target of 0.25, for
    // example, would give 0.15 × 0.05 / 400, about 0.000019. The expected value uses the actual
    // target because any point in the range is allowed.
    EXPECT_NEAR(car.lateralOffsetSpeed, std::abs(car.lateralOffsetNormalizedTarget - 0.1f) * 0.05f / arrival, 1e-7f);

    Place(&car, 55, 111.0f);  // 11 m past it, nothing further on
    car.ControlStep();
    EXPECT_EQ(car.state, AICarController::State::MoveStraight);
    EXPECT_FALSE(car.hasObstacle);
}

TEST_F(AICarControllerTest, InsideTheSafeRangeTheCarHoldsItsLine) {
    AICarController& car = *ai[0];
    AddObstacle(100.0f, {{0.25f, 1.0f}, {-1.0f, -0.25f}});
    // Open over the whole width, so it demands no sideways move; its role is to keep the avoiding
    // state going once the first is passed.
    AddObstacle(115.0f, {{-1.0f, 1.0f}});
    car.StartRace();
    Place(&car, 30, 60.0f);
    Place(player, 30, 60.0f);
    Movement(&car).currentLateralOffset = -4.0f;  // -0.5: inside (-1, -0.25)
    car.OnRespawn();
    car.ControlStep();
    EXPECT_EQ(car.state, AICarController::State::AvoidObstacle);
    // The target is the current offset itself, which leaves no distance to cover and hence a rate
    // of zero.
    EXPECT_FLOAT_EQ(car.lateralOffsetNormalizedTarget, -0.5f);
    EXPECT_FLOAT_EQ(car.lateralOffsetSpeed, 0.0f);

    Place(&car, 55, 111.0f);  // past the first, the second 4 m ahead: still avoiding
    car.ControlStep();
    EXPECT_EQ(car.state, AICarController::State::AvoidObstacle);
    // The car moves on to the next obstacle without passing through MoveStraight.
    EXPECT_FLOAT_EQ(car.currentObstacle->progress, 115.0f);
}

// A ratio of 0 or 1 settles the choice between a normal and a fast turn, so each round tests one
// kind. The rate is a change of normalized offset per control step, not per second: 0.01 needs 50
// steps to reach 0.5 and 0.02 needs 25. The expected turn lasts 0.5 s longer than the drawn time,
// so 2.0 gives 2.5 and 1.0 gives 1.5.
TEST_F(AICarControllerTest, RandomTurnsNormalAndFast) {
    struct Case {
        float speedTurnRatio;
        float rate;
        float turnSeconds;
    };
    brain->m_TurnSpeed = {0.01f, 0.01f};
    brain->m_TurnTime = {2.0f, 2.0f};
    brain->m_SpeedTurnSpeed = {0.02f, 0.02f};
    brain->m_SpeedTurnTime = {1.0f, 1.0f};
    brain->m_TurnPosition = {0.5f, 0.5f};
    brain->m_RandomTurnDelayTime = {0.1f, 0.1f};
    for (const Case& c : {Case{0.0f, 0.01f, 2.5f}, Case{1.0f, 0.02f, 1.5f}}) {
        brain->m_SpeedTurnRatio = c.speedTurnRatio;
        AICarController& car = *ai[0];
        // Starts the second round from the centre line; from the 0.5 reached in the first, one
        // step could not give 0.02.
        car.ResetState();
        Place(&car, 10, 20.0f);
        Place(player, 10, 20.0f);
        for (int i = 0; i < 6; ++i) car.ControlStep();  // 0.108 s: past the 0.1 s delay
        EXPECT_EQ(car.state, AICarController::State::RandomTurn);
        EXPECT_FLOAT_EQ(car.lateralOffsetNormalizedTarget, 0.5f);
        EXPECT_FLOAT_EQ(car.lateralOffsetSpeed, c.rate);
        EXPECT_NEAR(car.randomTurnTime, c.turnSeconds, 1e-5f);
        EXPECT_NEAR(car.lateralOffsetNormalizedCurrent, c.rate, 1e-6f);  // eased one step
        EXPECT_NEAR(Movement(&car).targetLateralOffset, c.rate * kHalfWidth, 1e-5f);
        // For 2.5 s this is 138 + 2 = 140 steps, and for 1.5 s it is 83 + 2 = 85. That is enough
        // to end the turn, but too few extra steps to use up the 0.1 s delay before another.
        const int turnSteps = static_cast<int>(c.turnSeconds / kStep) + 2;
        for (int i = 0; i < turnSteps; ++i) car.ControlStep();
        EXPECT_EQ(car.state, AICarController::State::MoveStraight);
        EXPECT_FLOAT_EQ(car.lateralOffsetNormalizedCurrent, 0.5f);
    }
}

TEST_F(AICarControllerTest, ResetAndTheSpeedWave) {
    brain->m_ResetStateInitMaxSpeed = {1.0f, 1.0f};
    brain->m_MaxSpeedTarget = {1.4f, 1.4f};
    // The extra half step keeps step 100 inside the wave and puts step 101 past its end, whatever
    // small rounding errors the summed time has.
    brain->m_MaxSpeedChangeDuration = {100.5f * kStep, 100.5f * kStep};
    brain->m_MaxSpeedChangeDelay = {0.0f, 0.0f};
    AICarController& car = *ai[0];
    Place(&car, 10, 20.0f);
    Place(player, 10, 20.0f);
    car.ResetState();
    EXPECT_FLOAT_EQ(Movement(&car).CurrentMaxSpeed(), 40.0f);
    // 40 × 1.4. The boost force takes the same factor, 1000 × 1.4, without waiting for the speed
    // to climb.
    EXPECT_FLOAT_EQ(car.maxSpeedTarget, 56.0f);
    EXPECT_FLOAT_EQ(car.vehicleBodyControl->boostForce, 1400.0f);  // at the wave's target at once
    EXPECT_EQ(car.state, AICarController::State::MoveStraight);
    EXPECT_FLOAT_EQ(car.lateralOffsetNormalizedTarget, car.lateralOffsetNormalizedCurrent);

    // The speed goes halfway to the target and back: a quarter of the way through it is 44, in the
    // middle 48, then it falls to 40 again. The target of 56 is not reached. The tolerance covers
    // the half step in the duration.
    const std::vector<std::pair<int, float>> wave = {{25, 44.0f}, {50, 48.0f}, {75, 44.0f}, {100, 40.0f}};
    int done = 0;
    for (const auto& [steps, speed] : wave) {
        for (; done < steps; ++done) car.ControlStep();
        EXPECT_NEAR(Movement(&car).CurrentMaxSpeed(), speed, 0.1f) << steps;
    }
    car.ControlStep();  // past its end: a new wave from the current speed
    EXPECT_FLOAT_EQ(car.maxSpeedChangeTime, 0.0f);
    EXPECT_NEAR(car.maxSpeedBegin, 40.0f, 0.1f);
}

// Between gaps of 300 m and 450 m the factor falls in a straight line, so 350 m gives 100 / 150.
// At 500 m it rests on its floor of 0.15.
TEST_F(AICarControllerTest, AheadOfThePlayerTheCapFallsWithTheGap) {
    AICarController& car = *ai[0];
    Place(player, 10, 20.0f);
    for (const auto& [gap, factor] : std::vector<std::pair<float, float>>{{350.0f, 0.6667f}, {500.0f, 0.15f}}) {
        // The road point stays the same for both gaps. A distance of 520 m exceeds the 400 m
        // track, which does no harm because the gap is computed from distances travelled.
        Place(&car, 150, 20.0f + gap);
        car.ControlStep();
        EXPECT_NEAR(Movement(&car).MaxSpeedFactor(), factor, 1e-3f) << gap;
    }
}

TEST_F(AICarControllerTest, FarBehindTheCarJumpsForwardAndEasesBack) {
    AICarController& car = *ai[0];
    Place(player, 60, 120.0f);
    Place(&car, 10, 25.0f);  // 95 behind, threshold 90
    car.ControlStep();
    EXPECT_EQ(Movement(&car).CurrentPointIndex(), 48);  // 60 − 12
    EXPECT_FLOAT_EQ(Movement(&car).MaxSpeedFactor(), 1.5f);
    // Now 20 m behind, well under the threshold, so no second jump hides the easing of 0.01 per
    // step.
    Place(&car, 48, 100.0f);
    car.ControlStep();
    EXPECT_NEAR(Movement(&car).MaxSpeedFactor(), 1.49f, 1e-5f);

    // 95 m behind again, but the goal 60 − 12 = 48 lies behind point 55. The car moves to the next
    // point instead.
    Place(&car, 55, 25.0f);  // the jump never goes backwards
    car.ControlStep();
    EXPECT_EQ(Movement(&car).CurrentPointIndex(), 56);
}

TEST_F(AICarControllerTest, NoJumpWhileThePlayerIsDeadOrFinished) {
    AICarController& car = *ai[0];
    // First the player is dead and not finished, then alive and finished, so each condition has to
    // stop the jump by itself. The placing is the one that causes a jump to point 48 in the test
    // above.
    for (const bool dead : {true, false}) {
        player->isAlive = !dead;
        player->isRaceCompleted = !dead;
        Place(player, 60, 120.0f);
        Place(&car, 10, 25.0f);
        car.ControlStep();
        EXPECT_EQ(Movement(&car).CurrentPointIndex(), 10) << dead;
    }
}

TEST_F(AICarControllerTest, SideBySideScanExaminesEachAIPairOnceAndNeverThePlayer) {
    for (CarActor* actor : Actors()) Place(actor, 5, 10.0f);
    // The player stands between the first two drivers, where it would affect the result if it were
    // examined.
    player->transform()->SetPosition({0.5f, 0.0f, 10.0f});
    ai[0]->transform()->SetPosition({0.0f, 0.0f, 10.0f});
    ai[1]->transform()->SetPosition({1.0f, 0.0f, 12.0f});
    ai[2]->transform()->SetPosition({-1.0f, 0.0f, 9.0f});
    manager->activeActor = 3;  // the third computer car is not racing

    ai[0]->ControlStep();
    // The sign tells each car which way to give room: the first is left of the second, so it gets
    // -1 and the second +1. One step of the first car writes both values.
    EXPECT_FLOAT_EQ(ai[0]->avoidOtherVehicleDistance, -1.0f);
    EXPECT_FLOAT_EQ(ai[1]->avoidOtherVehicleDistance, 1.0f);
    EXPECT_FLOAT_EQ(ai[2]->avoidOtherVehicleDistance, 0.0f);

    // Cleared so that a second write by the later car would show.
    ai[1]->avoidOtherVehicleDistance = 0.0f;
    ai[1]->ControlStep();  // the lower id already looked: nothing more
    EXPECT_FLOAT_EQ(ai[0]->avoidOtherVehicleDistance, -1.0f);
    EXPECT_FLOAT_EQ(ai[1]->avoidOtherVehicleDistance, 0.0f);

    ai[0]->ControlStep();  // the response: room to its own side
    EXPECT_LT(ai[0]->lateralOffsetNormalizedTarget, 0.0f);
    // sin(-1) is about -0.84, times the brain's 0.2 gives -0.168.
    EXPECT_NEAR(ai[0]->lateralOffsetNormalizedTarget, std::sin(-1.0f) * 0.2f, 1e-5f);
}

TEST_F(AICarControllerTest, RespawnDelayDependsOnTheSideOfThePlayerAndHitsKillOnlyTheLiving) {
    AICarController& car = *ai[0];
    car.StartRace();
    Place(player, 10, 20.0f);
    Place(&car, 20, 40.0f);
    car.OnHitObstacle(nullptr);
    EXPECT_FALSE(car.isAlive);
    // The car is already dead, so this hit must not ask for another delay.
    car.OnHitObstacle(nullptr);
    ASSERT_EQ(brain->asked.size(), 1u);
    EXPECT_TRUE(brain->asked[0]);
    // Brings the car back to life, without which the hit below would be ignored as well.
    car.OnRespawn();
    Place(&car, 5, 10.0f);
    car.OnHitObstacle(nullptr);
    ASSERT_EQ(brain->asked.size(), 2u);
    EXPECT_FALSE(brain->asked[1]);
}

// Progress is reported for a living car even in the air, while control also needs wheels on the
// ground.
TEST_F(AICarControllerTest, PhysicsStepReportsProgressAndControlsOnlyOnTheGround) {
    AICarController& car = *ai[0];
    Movement(&car).SetStartInfo(0.0f, 200.0f);
    Place(&car, 25, 50.0f);
    // Drops anything reported during set-up and placing.
    brain->reported.clear();
    car.isAlive = false;
    car.FixedUpdate();
    EXPECT_TRUE(brain->reported.empty());

    car.isAlive = true;
    car.FixedUpdate();  // no wheels touch: no control step
    ASSERT_EQ(brain->reported.size(), 1u);
    // 50 m travelled out of the 200 given to SetStartInfo.
    EXPECT_FLOAT_EQ(brain->reported[0], 0.25f);
    EXPECT_FALSE(car.vehicleBodyControl->isThrottle);
}
