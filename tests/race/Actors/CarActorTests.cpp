/*
 * Checks how one assembled car dies, respawns, starts and finishes a race. SetUp leaves it alive,
 * under control and with its engine sound on, so a test starts from a running state and looks for
 * what changes. Death leads to a delayed respawn at a checkpoint, and a finish to a delayed engine
 * stop, so the tests run frames between an action and its checks; a frame is 0.02 s at normal time
 * scale. The actor's list of calls shows which steps ran and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "platform/layers/LayerTable.h"
#include "race/Movement/AIMovement.h"
#include "race/Track/CheckPointManager.h"
#include "race/support/CarRig.h"
#include "race/support/FixtureTrack.h"
#include "race/support/TestActors.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using test_actors::TestActor;

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    // The limit is strict: a distance equal to the tolerance fails.
    if (Vector3::Distance(actual, expected) < tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " vs " << expected;
}

// The assembled test car with a computer movement and a stand-in driver, alive and under control on a
// straight track (points every 2 m along +z) with checkpoints at 0, 40 and 80 m (road points 0, 20 and
// 40); the car floats without gravity.
class ActorTest : public CarRig {
protected:
    static constexpr float kRoadTop = 0.3f;  // height of the road surface, when there is one

    void SetUp() override {
        // The layer names have to be loaded before BuildRoad looks up the Road layer by name.
        ASSERT_TRUE(platform::LayerTable::Load(RACER_SOURCE_DIR "/content/layers.json"));
        CarRig::SetUp();
        constructor->Construct(1, false);
        rigid->SetUseGravity(false);
        engine::Engine::BeginBuild();
        movement = car->AddComponent<race::AIMovement>();
        movement->vehicleBodyControl = control;
        movement->targetBody = rigid;
        actor = car->AddComponent<TestActor>();
        actor->vehicleMovement = movement;
        actor->vehicleBodyControl = control;
        fixture_track::MakeTrack(
            fixture_track::RoadThrough(fixture_track::Straight(51), fixture_track::OnFirstLateral),
            {fixture_track::Flat(8.0f)});
        checkPoints = engine::GameObject::Create("CheckPoints")->AddComponent<race::CheckPointManager>();
        // An entry holds a position, its distance along the track and its road point. With points
        // 2 m apart, 40 m is point 20 and 80 m is point 40.
        checkPoints->checkPoints = {{{0, 0, 0}, 0.0f, 0}, {{0, 0, 40}, 40.0f, 20}, {{0, 0, 80}, 80.0f, 40}};
        engine::Engine::EndBuild();
        Frame();
        movement->Initialization([] {});
        movement->ResetState();
        actor->isAlive = actor->canControl = true;
        // The engine sound is switched on here so that a death or a finish has something to stop.
        Body()->engineSound->PlayStartRace();
    }

    void BuildRoad() const {
        engine::GameObject* road = engine::GameObject::Create("Road");
        road->SetLayer(engine::LayerMask::NameToLayer("Road"));
        // The box is 1 m high, so its centre lies half a metre below the surface: 0.3 - 0.5 =
        // -0.2. Along z it reaches from 50 - 60 = -10 to 50 + 60 = 110, which covers the respawn
        // places up to 55 m.
        road->transform()->SetPosition({0.0f, kRoadTop - 0.5f, 50.0f});
        road->AddComponent<engine::BoxCollider>()->SetSize({20.0f, 1.0f, 120.0f});
    }
    // The car dies 60 m down the track, 30 m past the second checkpoint.
    void DieAtSixtyMetres() const {
        // Road point 30 at 2 m spacing is 60 m, between the checkpoints at 40 m and 80 m, so the
        // car returns to the one at road point 20. Only the track progress is set; the car's
        // object is not moved.
        movement->SetCurrentRoadPointIndex(30);
        actor->Die(false);
    }
    float ContactOffset() const { return Body()->GetContactWheelPointOffset(kWheelRadius); }
    bool EngineOn() const { return Body()->engineSound->isEnabled; }
    bool Exploding() const { return Body()->particleExplosion->gameObject()->activeSelf(); }

    race::AIMovement* movement = nullptr;
    TestActor* actor = nullptr;
    race::CheckPointManager* checkPoints = nullptr;
};

// ---------------------------------------------------------------------------------------------------
// Death

struct DeathCase {
    bool alive;
    bool canControl;
    bool dies;
};

class DeathTable : public ActorTest, public ::testing::WithParamInterface<DeathCase> {};

// Both flags are needed for a hit to kill. When one is missing, the hit leaves the life flag, the
// engine and the explosion as they were and records no call.
TEST_P(DeathTable, OnlyALivingCarUnderControlDies) {
    const DeathCase& c = GetParam();
    actor->isAlive = c.alive;
    actor->canControl = c.canControl;
    actor->OnHitObstacle(nullptr);
    // A car that was already dead stays dead, and a living car without control stays alive, so the
    // expected value depends on both columns.
    EXPECT_EQ(actor->isAlive, c.alive && !c.dies);
    EXPECT_EQ(Exploding(), c.dies);
    EXPECT_EQ(EngineOn(), !c.dies);
    EXPECT_EQ(actor->calls, c.dies ? std::vector<std::string>{"OnDie"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Death, DeathTable,
                         ::testing::Values(DeathCase{true, true, true}, DeathCase{false, true, false},
                                           DeathCase{true, false, false}, DeathCase{false, false, false}),
                         [](const ::testing::TestParamInfo<DeathCase>& info) {
                             return std::string(info.param.alive ? "Alive" : "Dead") +
                                    (info.param.canControl ? "UnderControl" : "Uncontrolled");
                         });

// ---------------------------------------------------------------------------------------------------
// Respawn

struct RespawnCase {
    int id;
    bool road;      // a road surface under the respawn pose
    Vector3 place;  // the car's place, up being the contact offset above the road or the pose
};

class RespawnTable : public ActorTest, public ::testing::WithParamInterface<RespawnCase> {};

// Two cars share a row, and each row lies 5 m further on: id 5 is in row 5 / 2 = 2, so it returns
// at 40 + 2 * 5 = 50 m. Even ids go to x = 2 and odd ids to x = -2, which keeps the two cars of a
// row apart.
TEST_P(RespawnTable, TheCarComesBackAheadOfItsCheckpointByItsRowOnTheSideOfItsId) {
    const RespawnCase& c = GetParam();
    if (c.road) BuildRoad();
    actor->id = c.id;
    DieAtSixtyMetres();
    // 60 frames are 1.2 s, enough for the wait of about one second and the physics step after it.
    Frames(60);
    ASSERT_EQ(actor->calls, (std::vector<std::string>{"OnDie", "ResetState", "OnRespawn"}));
    // Without a road surface below, the height is taken from the respawn pose, which is 0 on this
    // flat track; the contact offset is added in both cases.
    const float height = (c.road ? kRoadTop : 0.0f) + ContactOffset();
    EXPECT_TRUE(Near(actor->resetPosition, c.place + Vector3{0.0f, height, 0.0f}));
    EXPECT_LT(Quaternion::Angle(actor->resetRotation, Quaternion::identity()), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Respawn, RespawnTable,
    ::testing::Values(RespawnCase{0, true, {2, 0, 40}}, RespawnCase{1, true, {-2, 0, 40}},
                      RespawnCase{4, true, {2, 0, 50}}, RespawnCase{5, true, {-2, 0, 50}},
                      RespawnCase{6, false, {2, 0, 55}}, RespawnCase{7, false, {-2, 0, 55}}),
    [](const ::testing::TestParamInfo<RespawnCase>& info) {
        return "Id" + std::to_string(info.param.id) + (info.param.road ? "OnTheRoad" : "NoRoad");
    });

TEST_F(ActorTest, ARespawnWaitsGameTimeThenResetsTheCarAndReportsItOnePhysicsStepLater) {
    // At half speed a frame is 0.01 s of game time. A wait in real time would be over within the
    // first 95 frames, which last 1.9 s unscaled.
    engine::Time::SetTimeScale(0.5f);
    control->isThrottle = true;
    DieAtSixtyMetres();
    Frames(95);  // 0.95 s of game time
    EXPECT_EQ(actor->calls, std::vector<std::string>{"OnDie"});
    EXPECT_FALSE(EngineOn());
    // Ten more frames bring the game time to 1.05 s, so the respawn is pinned between 0.95 s and
    // 1.05 s after the death.
    Frames(10);
    ASSERT_EQ(actor->calls, (std::vector<std::string>{"OnDie", "ResetState", "OnRespawn"}));
    // The reset and the report of the respawn must not fall in the same physics step; the report
    // comes in the very next one.
    EXPECT_EQ(actor->respawnStep, actor->resetStep + 1);
    EXPECT_TRUE(actor->isAlive);
    EXPECT_TRUE(EngineOn());
    EXPECT_FALSE(control->isThrottle) << "the drive was reset";
    // Progress goes back to the checkpoint along with the car: from road point 30 to 20, and to 40
    // m.
    EXPECT_EQ(movement->CurrentPointIndex(), 20);
    EXPECT_FLOAT_EQ(movement->DistanceVehicleTraveled(), 40.0f);
    EXPECT_FALSE(movement->isForceGround) << "only the player's car is forced to the ground";
}

TEST_F(ActorTest, ThePlayersCarIsForcedToTheGroundAtItsRespawn) {
    actor->isPlayer = true;
    DieAtSixtyMetres();
    Frames(60);
    EXPECT_TRUE(movement->isForceGround);
}

TEST_F(ActorTest, WithoutCheckpointsTheDeadCarStaysWhereItDied) {
    // With the list empty there is no place to return to, so the respawn never takes place. The
    // 100 frames below are 2 s, about twice the usual wait.
    checkPoints->checkPoints.clear();
    const Vector3 place = car->transform()->position();
    DieAtSixtyMetres();
    Frames(100);
    EXPECT_EQ(actor->calls, std::vector<std::string>{"OnDie"});
    EXPECT_EQ(car->transform()->position(), place);
    EXPECT_FALSE(actor->isAlive);
    EXPECT_EQ(movement->CurrentPointIndex(), 30);
}

// ---------------------------------------------------------------------------------------------------
// Race start and finish

TEST_F(ActorTest, TheFinishRollsTheCarOutReportsItsRaceTimeAndStopsTheEngineTwoSecondsLater) {
    // Both flags start opposite to what StartRace has to set, so the checks after it can't pass by
    // accident.
    actor->canControl = false;
    actor->isRaceCompleted = true;
    // These frames pass before the start and must not count. The race time below is 150 * 0.02 =
    // 3.0 s; counted from before them it would be 3.2 s.
    Frames(10);
    actor->StartRace();
    EXPECT_TRUE(actor->canControl);
    EXPECT_FALSE(actor->isRaceCompleted);
    EXPECT_EQ(movement->CurrentPointIndex(), 0);
    std::vector<race::CarActor*> finished;
    actor->OnRaceComplete.Add([&finished](race::CarActor* a) { finished.push_back(a); });

    Frames(150);
    // Both drive inputs are held at the finish so that their release can be seen.
    control->isThrottle = control->isBoosting = true;
    actor->RaceComplete();
    EXPECT_NEAR(actor->TimeRace, 3.0f, 1e-3f);
    EXPECT_FALSE(actor->canControl);
    EXPECT_TRUE(actor->isRaceCompleted);
    EXPECT_FALSE(control->isThrottle);
    EXPECT_FALSE(control->isBoosting);
    EXPECT_FLOAT_EQ(rigid->drag(), race::AIMovement::kRaceEndDrag);
    EXPECT_EQ(finished, std::vector<race::CarActor*>{actor});
    // 99 frames are 1.98 s and the engine still runs; the hundredth completes the 2 s and stops
    // it.
    Frames(99);
    EXPECT_TRUE(EngineOn());
    Frames(1);
    EXPECT_FALSE(EngineOn());
}

TEST_F(ActorTest, PlacingTheCarMovesItsObjectAndItsBodyAndTheLayerIsTheRoadColliders) {
    const Vector3 place{3.0f, 1.0f, 12.0f};
    const Quaternion turn = Quaternion::Euler(0.0f, 30.0f, 0.0f);
    // No frame runs between the calls and the checks, so both the object and the rigid body have
    // to be moved at once, without waiting for physics to carry one over to the other.
    actor->SetPosition(place);
    actor->SetRotation(turn);
    EXPECT_TRUE(Near(car->transform()->position(), place));
    EXPECT_TRUE(Near(rigid->position(), place));
    EXPECT_LT(Quaternion::Angle(rigid->rotation(), turn), 0.01f);
    EXPECT_LT(Quaternion::Angle(car->transform()->rotation(), turn), 0.01f);

    actor->SetUpLayer(12);
    EXPECT_EQ(Body()->Collider_Road->layer(), 12);
}

}  // namespace
