/*
 * Checks how a vehicle follows a road spline by placing a body by hand and running one physics
 * step at a time. The fixture builds a car with a recording probe and a fake wheel contact, then
 * lays a synthetic track under it. Tests set the pose, velocity and point index, call Step, and
 * read back velocity, offsets and the fall-out count. The physics object carries state from step
 * to step, so the order and number of steps matter: some tests run an ordinary step first to seed
 * the lateral target, the stage width or the direction of gravity.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "platform/layers/LayerTable.h"
#include "race/Physics/VehiclePhysics.h"
#include "race/support/FixtureTrack.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace race;
using namespace fixture_track;

namespace {

// The spline following with its four abstract operations recorded.
class ProbePhysics final : public VehiclePhysics {
public:
    void Initialization(std::function<void()> callback) override { onFallOutOfRoad = std::move(callback); }
    void ResetState() override {
        // Binds whichever track is current at this moment, so the track has to be made before this
        // call.
        BindRoad(MapSplineManager::current());
        // Cleared so that the next lateral step starts from the car's own offset and not from a
        // target left by an earlier road.
        useTargetLateralOffset = false;
    }
    void ResetRoadStage() override {
        ++stageResets;
        useTargetLateralOffset = false;
        // Both grip ramps restart from zero here; later steps raise them by 0.04 at a time until
        // they reach 1.
        fixRotationSpeed = fixVelocitySpeed = 0.0f;
    }
    void SetBodySteering(float value) override {
        steering = value;
        ++steerCalls;
    }

    int stageResets = 0;    // ResetRoadStage calls
    float steering = 0.0f;  // the last steering angle
    int steerCalls = 0;     // SetBodySteering calls
};

// Wheels that touch the ground or not, as the test says.
class FakeGround final : public Component, public ICheckIsGrounded {
public:
    bool IsGrounded() override { return grounded; }
    // Starts grounded because an airborne car resets its stage in every step, which would hold the
    // grip ramps at zero.
    bool grounded = true;
};

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    // Judges the length of the whole difference, so small errors on several axes add up instead of
    // passing one by one.
    if (Vector3::Distance(actual, expected) < tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " vs " << expected;
}

float HorizontalSpeed(Vector3 v) {
    // Leaves out y because a step also adds gravity to the velocity, and that share is not driven
    // speed.
    return std::sqrt(v.x * v.x + v.z * v.z);
}

// A gravity-free body with the probe on it; each Step is one HandlePhysics call, the body itself does
// not move between them.
class VehiclePhysicsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A failed load ends SetUp here and gtest then skips the test body, so the pointers that
        // are still null are not used.
        ASSERT_TRUE(platform::LayerTable::Load(RACER_SOURCE_DIR "/content/layers.json"));
        car = GameObject::Create("Car");
        body = car->AddComponent<Rigidbody>();
        // With the engine's gravity off, the vertical velocity a test reads comes from the step
        // alone, which the comparisons with Gravity() depend on.
        body->SetUseGravity(false);
        ground = car->AddComponent<FakeGround>();
        physics = car->AddComponent<ProbePhysics>();
        physics->targetBody = body;
        physics->bodyTransform = car->transform();
        physics->isGround = ground;
        // Counting the reports lets a test tell no fall-out from one and one from several.
        physics->Initialization([this] { ++fallOuts; });
    }

    void Use(std::vector<RoadPoint> points, std::vector<RoadLateral> laterals) {
        // The track comes first because ResetState binds the current one. Both vectors are moved
        // away, so a caller that needs a point later copies it beforehand.
        MakeTrack(std::move(points), std::move(laterals));
        physics->ResetState();
    }
    // Fifty-one points 2 m apart give 50 segments and a road of 100 m, with point i at z = 2i.
    void UseStraight(float maxOffset = 8.0f) { Use(RoadThrough(Straight(51), OnFirstLateral), {Flat(maxOffset)}); }
    void Place(Vector3 position, Vector3 velocity = {}, Quaternion rotation = Quaternion::identity()) {
        // Moves the car without touching the point index or the smoothed target, so the next step
        // still starts from the old ones.
        car->transform()->SetPositionAndRotation(position, rotation);
        // Leaving out the velocity sets it to zero, which wipes whatever the last step left on the
        // body.
        body->SetVelocity(velocity);
    }
    float Step(bool nitro = false) { return physics->HandlePhysics(nitro); }
    // The body's rotation once the step's move-rotation is applied.
    Quaternion BodyRotation() const {
        Physics::SyncTransforms();
        return car->transform()->rotation();
    }
    // The speed that one step's pull adds: the road's acceleration times the length of a step.
    static float Gravity() { return VehiclePhysics::kRoadGravity * Time::fixedDeltaTime(); }

    GameObject* car = nullptr;
    Rigidbody* body = nullptr;
    FakeGround* ground = nullptr;
    ProbePhysics* physics = nullptr;
    int fallOuts = 0;
};

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Where the car is on the road

TEST_F(VehiclePhysicsTest, IndexAdvancesAtMostFourPointsAStepAndNeverBack) {
    UseStraight();  // points every 2 m along +z
    // The car stands ten and a half segments ahead of index 0, so the index needs three steps: 0
    // to 4, 4 to 8, 8 to 10. The length left over shrinks from 21 - 8 = 13 to 21 - 20 = 1.
    Place({0.0f, 0.5f, 21.0f});
    EXPECT_FLOAT_EQ(Step(), 13.0f) << "projected 13 m past point 4, beyond its own segment";
    EXPECT_EQ(physics->currentPointIndex, 4);
    // The point's progress plus the projected length, 8 + 13 = 21, so the distance is right even
    // while the index lags behind.
    EXPECT_FLOAT_EQ(physics->distanceVehicleTraveled, 21.0f);
    Step();
    EXPECT_EQ(physics->currentPointIndex, 8);
    EXPECT_FLOAT_EQ(Step(), 1.0f);
    EXPECT_EQ(physics->currentPointIndex, 10) << "the last point the car has passed";
    EXPECT_FLOAT_EQ(physics->GetRoadPointProgress(), 20.0f);
    // The same 21 m divided by 1000.
    EXPECT_FLOAT_EQ(physics->GetDistanceDrive(), 0.021f);

    Place({0.0f, 0.5f, 15.0f});  // 5 m behind its point
    EXPECT_FLOAT_EQ(Step(), 5.0f) << "a length, counted forward";
    EXPECT_EQ(physics->currentPointIndex, 10);
    // The length has no sign, so 5 m behind point 10 reads as 20 + 5 = 25 and not as 15.
    EXPECT_FLOAT_EQ(physics->distanceVehicleTraveled, 25.0f);
}

TEST_F(VehiclePhysicsTest, ProjectionMeasuresTheCarInTheRoadsFrame) {
    Use(RoadThrough(Curve(60, 40.0f), OnFirstLateral), {Flat(8.0f)});
    const RoadPoint& point = physics->roadPoints[5];
    // Setting the index by hand saves the steps it would take to walk there four points at a time.
    physics->currentPointIndex = 5;
    Place(point.position);
    EXPECT_FLOAT_EQ(Step(), 0.0f);
    EXPECT_TRUE(physics->projectRotation == point.rotation) << "a car on a point takes its rotation";

    const Vector3 right = point.rotation * Vector3::right();
    const Vector3 up = point.rotation * Vector3::up();
    // The three shifts differ in size, 0.5 along, 3 to the right and 0.25 up, so a mix-up of axes
    // would show in the results.
    Place(point.position + point.directionToNext * 0.5f + right * 3.0f + up * 0.25f);
    EXPECT_NEAR(Step(), 0.5f, 1e-4f);
    EXPECT_NEAR(physics->currentLateralOffset, 3.0f, 1e-3f);
    EXPECT_NEAR(physics->distanceVehicleTraveled, point.progress + 0.5f, 1e-4f);
}

TEST_F(VehiclePhysicsTest, AtTheLastSegmentTheCarIsLeftToTheEngine) {
    UseStraight();
    // With 51 points this is index 49, the start of the last segment at z = 98.
    physics->currentPointIndex = physics->roadPointLength - 2;
    Place({0.0f, 0.5f, 99.0f}, {1.0f, 2.0f, 3.0f});
    EXPECT_TRUE(physics->IsEndPoint());
    EXPECT_FLOAT_EQ(Step(), 0.0f);
    EXPECT_EQ(body->velocity(), Vector3(1.0f, 2.0f, 3.0f)) << "no pull toward the road";
    EXPECT_EQ(physics->currentPointIndex, physics->roadPointLength - 2);
}

TEST_F(VehiclePhysicsTest, RoadLookupsStopAtTheSemilastPointAndRunStraightOn) {
    std::vector<RoadPoint> points = RoadThrough(Curve(60, 40.0f), OnFirstLateral);
    // Puts a stop in the middle of the curve; without it the lookup would go on round the bend.
    points[10].semilast = true;
    // Copied now because Use moves the points away.
    const RoadPoint stop = points[10];
    const Quaternion stopEnd = points[11].rotation;
    Use(std::move(points), {Flat(8.0f)});
    // The walk ends at point 10, and what is left of the 100 m is laid out along that point's
    // direction instead of along the curve.
    EXPECT_TRUE(Near(physics->GetPositionFromCurrentPoint(100.0f),
               stop.position + stop.directionToNext * (100.0f - stop.progress), 1e-3f));
    EXPECT_TRUE(physics->GetRotationFromCurrentPoint(100.0f) == stopEnd) << "clamped at the next point's";

    UseStraight();  // semilast only on the last two points: the walk ends at the last segment
    // The last segment starts at z = 98, so the other 402 m run straight on past the end of the
    // road.
    EXPECT_TRUE(Near(physics->GetPositionFromCurrentPoint(500.0f), {0.0f, 0.0f, 500.0f}));
    // The index is pulled back to 49 for the lookup, so 1 m from there is 98 + 1 = 99.
    physics->currentPointIndex = 400;  // far past the end: the last segment still
    EXPECT_TRUE(Near(physics->GetPositionFromCurrentPoint(1.0f), {0.0f, 0.0f, 99.0f}));
}

// ---------------------------------------------------------------------------------------------------
// The lateral step

TEST_F(VehiclePhysicsTest, LateralTargetSeedsFromTheCarThenSmoothsAndClamps) {
    UseStraight(8.0f);
    Place({2.0f, 0.5f, 11.0f}, {0.0f, 0.0f, 10.0f});
    // No target has been seeded yet, so the first step replaces this 20 with the car's own offset
    // of 2 and finds nothing to steer toward.
    physics->targetLateralOffset = 20.0f;
    Step();
    EXPECT_FLOAT_EQ(physics->targetLateralOffsetSmooth, 2.0f) << "seeded from the car's own offset";
    EXPECT_FLOAT_EQ(physics->targetLateralOffset, 2.0f);
    EXPECT_FLOAT_EQ(physics->steering, 0.0f);

    physics->targetLateralOffset = 20.0f;
    // Smoothing comes before clamping: 2 + 0.2 × (20 - 2) = 5.6, while clamping to 8 first would
    // give 3.2. The steering follows from the smoothed value, (5.6 - 2) × 45 / 9 = 18.
    Step();
    EXPECT_FLOAT_EQ(physics->targetLateralOffsetSmooth, 5.6f) << "a fifth of the gap to 20";
    EXPECT_FLOAT_EQ(physics->targetLateralOffset, 8.0f) << "clamped to the half width";
    EXPECT_FLOAT_EQ(physics->steering, 18.0f) << "45 degrees per 9 m off the smoothed target";
    // Now the gap runs to the clamped target: 5.6 + 0.2 × (8 - 5.6) = 6.08.
    Step();
    EXPECT_FLOAT_EQ(physics->targetLateralOffsetSmooth, 6.08f);
    // A ratio above 1 must not overshoot; the remaining 1.92 m closes in one step and the value
    // stops at 8.
    physics->ratioLateralSmooth = 3.0f;
    Step();
    EXPECT_FLOAT_EQ(physics->targetLateralOffsetSmooth, 8.0f) << "the share is at most the whole gap";
    EXPECT_EQ(fallOuts, 0);
}

TEST_F(VehiclePhysicsTest, FallingBelowTheRoadSkipsTheLateralStepButNotGravity) {
    UseStraight();
    Place({0.0f, 0.5f, 11.0f});
    // An ordinary step first, so that the count taken next is a baseline with steering already at
    // work.
    Step();
    const int steered = physics->steerCalls;
    // Place also zeroes the velocity, so the expected result is exactly one step of gravity from
    // rest.
    Place({0.0f, -4.5f, 11.0f});
    Step();
    EXPECT_EQ(fallOuts, 1);
    EXPECT_EQ(physics->steerCalls, steered) << "no steering, speed or rotation work";
    EXPECT_TRUE(Near(body->velocity(), {0.0f, -Gravity(), 0.0f}));

    // The limit lies at y = -4, between this height and the one before. Coming back above it ends
    // the reports, so a fall-out is not remembered.
    Place({0.0f, -3.5f, 11.0f});
    Step();
    EXPECT_EQ(fallOuts, 1) << "within 4 m below the road";
}

TEST_F(VehiclePhysicsTest, FalloutBiasKeepsATubeFloorOnTheRoad) {
    Use(RoadThrough(Straight(51), OnFirstLateral), {Tube(8.0f, 9.0f)});
    // The 4 m limit of a flat road would already report this car, so the tube's own allowance has
    // to reach down to its floor.
    Place({0.0f, -7.9f, 11.0f});  // on the floor, a radius below the axis
    Step();
    EXPECT_EQ(fallOuts, 0);
    // This is 4.5 m below the tube's floor at y = -8.
    Place({0.0f, -12.5f, 11.0f});
    Step();
    EXPECT_EQ(fallOuts, 1);
}

TEST_F(VehiclePhysicsTest, FarOutSidewaysIsAFallOutThatKeepsTheTarget) {
    UseStraight(8.0f);
    Place({1.0f, 0.5f, 11.0f}, {0.0f, 0.0f, 10.0f});
    Step();
    Step();
    physics->targetLateralOffset = 3.0f;
    // Still 1 here. The next step moves it to 1 + 0.2 × (3 - 1) = 1.4, which shows that smoothing
    // goes on while the car is inside the limit.
    const float smooth = physics->targetLateralOffsetSmooth;
    Place({19.9f, 0.5f, 11.0f}, {0.0f, 0.0f, 10.0f});
    Step();
    EXPECT_EQ(fallOuts, 0) << "below 2.5 half widths";
    // Exactly 2.5 × 8 = 20, so reaching the limit already counts as out.
    Place({20.0f, 0.5f, 11.0f}, {0.0f, 0.0f, 10.0f});
    const float smoothBefore = physics->targetLateralOffsetSmooth;
    const int steered = physics->steerCalls;
    Step();
    EXPECT_EQ(fallOuts, 1);
    EXPECT_FLOAT_EQ(physics->targetLateralOffsetSmooth, smoothBefore) << "the target is left for this step";
    EXPECT_FLOAT_EQ(physics->targetLateralOffset, 3.0f);
    EXPECT_EQ(physics->steerCalls, steered + 1) << "speed and rotation still run";
    EXPECT_GT(smoothBefore, smooth);
}

TEST_F(VehiclePhysicsTest, TheSidewaysTestUsesTheWidthOfTheStageBefore) {
    // Points 0 to 5 on a 8 m half width, from point 6 on 2 m.
    Use(RoadThrough(Straight(51), [](size_t i) { return i <= 5 ? 0 : 1; }), {Flat(8.0f), Flat(2.0f)});
    // This lies on segment 4, whose two points both belong to the wide stage.
    Place({6.0f, 0.5f, 9.0f}, {0.0f, 0.0f, 10.0f});
    Step();  // segment 4: seeds on the 8 m stage
    // The index goes from 4 straight to 6, past segment 5 that joins the stages, so the lateral
    // step itself meets the new width. It tests against the stored 8 m, a limit of 20, and stores
    // the 2 m afterwards.
    Place({6.0f, 0.5f, 13.0f}, {0.0f, 0.0f, 10.0f});
    Step();  // segment 6, the new stage: 6 m is below 2.5 × 8
    EXPECT_EQ(fallOuts, 0);
    EXPECT_FLOAT_EQ(physics->maxLateralOffset, 2.0f);
    // The stored width is 2 m now, which makes the limit 2.5 × 2 = 5, and the same 6 m are out.
    Step();
    EXPECT_EQ(fallOuts, 1) << "6 m against the new 2 m";
}

TEST_F(VehiclePhysicsTest, StageChangeFallOutEndsTheStepBeforeAnyVelocity) {
    // Segment 5 leads from cross-section 0 to 1.
    Use(RoadThrough(Straight(51), [](size_t i) { return i <= 5 ? 0 : 1; }), {Flat(8.0f), Flat(8.0f, 2.0f)});
    Place({0.0f, 0.5f, 3.0f});
    Step();  // gravity set on the first stage
    // On the joining segment the height check uses the bias of the stage ahead, so the limit is 4
    // + 2 = 6 m and a depth of 5 passes. The first stage alone would allow 4.
    Place({0.0f, -5.0f, 11.0f}, {0.0f, 0.0f, 10.0f});
    Step();
    EXPECT_EQ(fallOuts, 0) << "the next stage's bias keeps it on the road";
    EXPECT_EQ(physics->stageResets, 1);

    // Past the 6 m limit the step ends before the stage reset and before gravity, so neither the
    // reset count nor the velocity moves.
    Place({0.0f, -6.5f, 11.0f}, {0.0f, 0.0f, 10.0f});
    Step();
    EXPECT_EQ(fallOuts, 1);
    EXPECT_EQ(physics->stageResets, 1);
    EXPECT_EQ(body->velocity(), Vector3(0.0f, 0.0f, 10.0f)) << "no velocity written";
}

TEST_F(VehiclePhysicsTest, NitroKeepsSteeringThroughAStageChange) {
    Use(RoadThrough(Straight(51), [](size_t i) { return i <= 5 ? 0 : 1; }), {Flat(8.0f), Flat(6.0f)});
    Place({0.0f, 0.5f, 3.0f}, {0.0f, 0.0f, 20.0f});
    // This ordinary step gives gravity its direction, which the stage-change step below relies on.
    Step();
    const int steered = physics->steerCalls;
    const Vector3 sideways{3.0f, 0.0f, 20.0f};
    Place({1.0f, 0.5f, 11.0f}, sideways);
    // At z = 11 the car is on segment 5, where the cross-section changes; the step resets the
    // stage and leaves the lateral target unseeded.
    Step(false);
    EXPECT_EQ(physics->steerCalls, steered) << "without nitro only gravity acts in this step";
    EXPECT_TRUE(Near(body->velocity(), sideways + Vector3{0.0f, -Gravity(), 0.0f}));
    EXPECT_FALSE(physics->useTargetLateralOffset);

    Place({1.0f, 0.5f, 11.0f}, sideways);
    // The index has not moved, so this is the same stage change again. With nitro the step goes on
    // after the reset, seeds the target from x = 1 and steers.
    Step(true);
    EXPECT_EQ(physics->steerCalls, steered + 1);
    EXPECT_LT(body->velocity().x, sideways.x) << "turned toward the road ahead";
    EXPECT_TRUE(physics->useTargetLateralOffset);
    EXPECT_FLOAT_EQ(physics->targetLateralOffsetSmooth, 1.0f) << "from the car's own offset";
}

TEST_F(VehiclePhysicsTest, GripRampsRebuildOverTwentyFiveGroundedSteps) {
    UseStraight();
    Place({0.0f, 0.5f, 11.0f}, {0.0f, 0.0f, 10.0f});
    // Zeroes both ramps so that the counting starts from a known value.
    physics->ResetRoadStage();
    Step();
    EXPECT_FLOAT_EQ(physics->fixVelocitySpeed, 0.04f);
    EXPECT_FLOAT_EQ(physics->fixRotationSpeed, 0.04f);
    // Together with the step above this makes 25 × 0.04 = 1. The sum gathers rounding, hence the
    // tolerance; the step after it must hold the ramp at 1.
    for (int i = 0; i < 24; ++i) Step();
    EXPECT_NEAR(physics->fixVelocitySpeed, 1.0f, 1e-5f);
    Step();
    EXPECT_FLOAT_EQ(physics->fixVelocitySpeed, 1.0f);

    ground->grounded = false;
    Step();
    EXPECT_FLOAT_EQ(physics->fixVelocitySpeed, 0.0f) << "airborne: the stage resets every step";
    EXPECT_FALSE(physics->useTargetLateralOffset);
    // The fake wheels still report no contact, yet from here on the steps no longer reset the
    // stage, and two of them give 2 × 0.04 = 0.08.
    physics->ForceGround();
    Step();
    Step();
    EXPECT_FLOAT_EQ(physics->fixVelocitySpeed, 0.08f) << "after a respawn the ramps go on in the air";
}

// ---------------------------------------------------------------------------------------------------
// Gravity, speed and rotation

TEST_F(VehiclePhysicsTest, FlatRoadPullsAlongItsDown) {
    std::vector<Vector3> slope;
    // The road climbs 0.5 m for every 2 m forward, so its own down differs from the world's and a
    // pull straight down would fail the test.
    for (int i = 0; i < 51; ++i) slope.push_back({0.0f, 0.5f * static_cast<float>(i), 2.0f * static_cast<float>(i)});
    Use(RoadThrough(slope, OnFirstLateral), {Flat(8.0f)});
    const RoadPoint& point = physics->roadPoints[5];
    const Vector3 roadUp = point.rotation * Vector3::up();
    // One step gets the index no further than point 4, but the slope is constant, so point 5's
    // rotation holds there too.
    Place(point.position + roadUp * 0.3f + point.directionToNext * 0.5f, point.directionToNext * 10.0f);
    Step();
    EXPECT_TRUE(Near(physics->gravityDirection, -roadUp));
    EXPECT_TRUE(Near(physics->fromTargetToLateralPosition, physics->targetUp * 0.3f, 1e-3f));
}

struct TubeCase {
    // Becomes the suffix of the test's name, so it has to be unique and made of characters that
    // gtest accepts.
    const char* name;
    float x;               // the car's offset from the axis, to the right
    float offset;          // its lateral offset, arc length from the floor
    Vector3 gravity;       // its pull
};

class TubeGravityTest : public VehiclePhysicsTest, public ::testing::WithParamInterface<TubeCase> {};

TEST_P(TubeGravityTest, TubeRoadPressesTheCarOntoItsWall) {
    const TubeCase& c = GetParam();
    Use(RoadThrough(Straight(51), OnFirstLateral), {Tube(8.0f, 9.0f)});
    // At y = 0 the car is level with the tube's axis, so x alone decides which part of the wall it
    // belongs to.
    Place({c.x, 0.0f, 11.0f}, {0.0f, 0.0f, 10.0f});
    Step();
    // A wall is a quarter turn from the floor: 8 × π / 2 = 4π. At x = 12 the offset stays there
    // instead of growing.
    EXPECT_NEAR(physics->currentLateralOffset, c.offset, 1e-4f);
    EXPECT_TRUE(Near(physics->gravityDirection, c.gravity));
    // The vector runs from the axis to the wall, so its length is the radius of 8 even when the
    // car sits on the axis itself.
    EXPECT_TRUE(Near(physics->fromTargetToLateralPosition, c.gravity * 8.0f, 1e-3f));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TubeGravityTest,
    ::testing::Values(TubeCase{"Floor", 0.0f, 0.0f, {0.0f, -1.0f, 0.0f}},
                      TubeCase{"RightWall", 8.0f, 4.0f * Mathf::PI, {1.0f, 0.0f, 0.0f}},
                      TubeCase{"SaturatesBeyondTheWall", 12.0f, 4.0f * Mathf::PI, {1.0f, 0.0f, 0.0f}},
                      TubeCase{"LeftWall", -8.0f, -4.0f * Mathf::PI, {-1.0f, 0.0f, 0.0f}}),
    [](const ::testing::TestParamInfo<TubeCase>& info) { return info.param.name; });

struct SpeedCase {
    const char* name;
    float speed;  // horizontal speed before the step
    // Scales the cap of 100, so a factor of 0.5 holds a car at 50.
    float maxSpeedFactor;
    // Also scales the cap: 100 × 1.2 = 120.
    float nitroFactor;
    // Acts on the capped speed: 150 is cut to 100 first, and 0.5 then makes it 50.
    float speedFactor;
    float surfaceSpeed;  // expected
};

class SpeedCapTest : public VehiclePhysicsTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedCapTest, SpeedIsCappedAndScaled) {
    const SpeedCase& c = GetParam();
    UseStraight();
    physics->maxSpeedFactor = c.maxSpeedFactor;
    physics->nitroFactor = c.nitroFactor;
    physics->speedFactor = c.speedFactor;
    Place({0.0f, 0.5f, 11.0f}, {0.0f, 0.0f, c.speed});
    Step();
    // The cut from 150 is complete after a single step, with no gradual braking.
    EXPECT_FLOAT_EQ(physics->surfaceSpeed, c.surfaceSpeed);
    EXPECT_NEAR(HorizontalSpeed(body->velocity()), c.surfaceSpeed, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpeedCapTest,
                         ::testing::Values(SpeedCase{"UnderTheCap", 40.0f, 1.0f, 1.0f, 1.0f, 40.0f},
                                           SpeedCase{"AtTheCap", 150.0f, 1.0f, 1.0f, 1.0f, 100.0f},
                                           SpeedCase{"ProgressFactor", 150.0f, 0.5f, 1.0f, 1.0f, 50.0f},
                                           SpeedCase{"NitroFactor", 150.0f, 1.0f, 1.2f, 1.0f, 120.0f},
                                           SpeedCase{"SlowedDown", 150.0f, 1.0f, 1.0f, 0.5f, 50.0f}),
                         [](const ::testing::TestParamInfo<SpeedCase>& info) { return info.param.name; });

TEST_F(VehiclePhysicsTest, SpeedFactorAboveOneAcceleratesUpToItsShareOverTheCap) {
    UseStraight();
    physics->speedFactor = 1.3f;
    Place({0.0f, 0.5f, 11.0f}, {0.0f, 0.0f, 50.0f});
    std::vector<float> speeds;
    for (int i = 0; i < 5; ++i) {
        // No Place in between, so each step multiplies the speed the last one left: 50, 65, 84.5,
        // 109.85. The fourth caps 109.85 to 100 before multiplying, which gives 130 and then stays
        // there.
        Step();
        speeds.push_back(physics->surfaceSpeed);
    }
    EXPECT_FLOAT_EQ(speeds[0], 65.0f);
    EXPECT_FLOAT_EQ(speeds[1], 84.5f);
    EXPECT_FLOAT_EQ(speeds[2], 109.85f);
    EXPECT_FLOAT_EQ(speeds[3], 130.0f) << "1.3 × the cap of 100";
    EXPECT_FLOAT_EQ(speeds[4], 130.0f);
}

TEST_F(VehiclePhysicsTest, AirborneCarKeepsItsVelocityRelativeToTheRoad) {
    // Every segment changes stage, so without nitro only the velocity's turn and gravity act.
    Use(RoadThrough(Curve(80, 30.0f), [](size_t i) { return static_cast<int>(i % 2); }),
        {Flat(8.0f), Flat(8.0f)});
    ground->grounded = false;
    physics->currentPointIndex = 5;
    const Vector3 velocity = physics->roadPoints[10].directionToNext * 30.0f;
    Place(physics->roadPoints[5].position + Vector3::up(), velocity);
    Step();
    // Gravity adds nothing either, because no ordinary step has yet given it a direction on this
    // road.
    EXPECT_TRUE(Near(body->velocity(), velocity)) << "nothing to turn by on the first step";
    // Records how closely the velocity lines up with the road, to be compared after the road has
    // turned.
    const float along = Vector3::Dot(body->velocity().normalized(), physics->targetForward);

    // Jumping 15 points packs a large bend into one step. Passing the body's own velocity to Place
    // keeps it from being zeroed.
    physics->currentPointIndex = 20;
    Place(physics->roadPoints[20].position + Vector3::up(), body->velocity());
    Step();
    // Turning must change the direction alone, so the speed stays at 30.
    EXPECT_NEAR(body->velocity().magnitude(), 30.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Dot(body->velocity().normalized(), physics->targetForward), along, 1e-4f)
        << "turned with the road";
    EXPECT_GT(Vector3::Angle(body->velocity(), velocity), 20.0f);

    ground->grounded = true;
    const Vector3 before = body->velocity();
    physics->currentPointIndex = 30;
    Place(physics->roadPoints[30].position + Vector3::up(), before);
    Step();
    EXPECT_TRUE(Near(body->velocity(), before)) << "a grounded car is not turned";
}

struct TurnCase {
    const char* name;
    // The share of the gap closed in a step is speed / 100, held between 0.15 and 1: at 14 it
    // leaves 20 × 0.85 = 17 degrees, at 50 it leaves 10, at 150 none.
    float speed;
    float yawLeft;  // degrees of the 20 degree gap left after one step
};

class TurnRateTest : public VehiclePhysicsTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnRateTest, BodyTurnsToTheRoadFasterWithSpeedFromAFloor) {
    const TurnCase& c = GetParam();
    UseStraight();
    const Quaternion yawed = Quaternion::AngleAxis(20.0f, Vector3::up());
    // The velocity points along the yawed nose, so the car starts out driving 20 degrees off the
    // road's direction.
    Place({0.0f, 0.5f, 11.0f}, yawed * Vector3{0.0f, 0.0f, c.speed}, yawed);
    Step();
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), BodyRotation() * Vector3::forward(), Vector3::up()),
                c.yawLeft, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnRateTest,
                         ::testing::Values(TurnCase{"SlowTurnsAtTheFloor", 5.0f, 17.0f},
                                           TurnCase{"BelowFifteenStillTheFloor", 14.0f, 17.0f},
                                           TurnCase{"HalfRate", 50.0f, 10.0f},
                                           TurnCase{"FullRate", 150.0f, 0.0f}),
                         [](const ::testing::TestParamInfo<TurnCase>& info) { return info.param.name; });

TEST_F(VehiclePhysicsTest, UpsideDownOverTheRoadIsAFlipThatTurnsTheBodyToTheRoad) {
    UseStraight();
    GameObject* road = GameObject::Create("Road");
    // The name resolves through the layer table loaded in SetUp.
    road->SetLayer(LayerMask::NameToLayer("Road"));
    // A box 1 m high centred at -0.5 has its top at y = 0, so the car at y = 2 hangs over it.
    road->transform()->SetPosition({0.0f, -0.5f, 50.0f});
    road->AddComponent<BoxCollider>()->SetSize({20.0f, 1.0f, 120.0f});
    ground->grounded = false;
    const Quaternion upsideDown = Quaternion::AngleAxis(180.0f, Vector3::forward());
    Place({0.0f, 2.0f, 11.0f}, {}, upsideDown);
    Step();
    EXPECT_TRUE(physics->isFlip);
    EXPECT_FLOAT_EQ(physics->reactionForce, 0.0f) << "a flip builds no push";
    // One step need not finish the turn, so the angle only has to drop clearly below the initial
    // 180 degrees.
    EXPECT_LT(Quaternion::Angle(BodyRotation(), Quaternion::identity()), 179.0f) << "turned toward the road's";

    // Turned over again because the step above has already begun to right the body.
    Place({0.0f, 2.0f, 11.0f}, {}, upsideDown);
    ground->grounded = true;
    Step();
    EXPECT_FALSE(physics->isFlip) << "never on the wheels";
}

TEST_F(VehiclePhysicsTest, UpsideDownOffTheRoadBuildsAPushThatEndsInARepulsion) {
    UseStraight();  // no road collider below
    ground->grounded = false;
    const Quaternion upsideDown = Quaternion::AngleAxis(180.0f, Vector3::forward());
    Place({0.0f, 2.0f, 11.0f}, {}, upsideDown);
    Step();
    EXPECT_FALSE(physics->isFlip);
    EXPECT_FLOAT_EQ(physics->reactionForce, 25.0f * Time::fixedDeltaTime());
    for (int i = 0; i < 200; ++i) {
        // Restores the pose and the zero velocity in each pass, so the push is what builds up. It
        // must stop at 30 however many steps follow.
        Place({0.0f, 2.0f, 11.0f}, {}, upsideDown);
        Step();
    }
    EXPECT_FLOAT_EQ(physics->reactionForce, 30.0f);
    // Starting from rest, the velocity after the step is the net pull alone: 25 down against 30 up
    // leaves 5 upward, times the length of a step.
    Place({0.0f, 2.0f, 11.0f}, {}, upsideDown);
    Step();
    EXPECT_TRUE(Near(body->velocity(), {0.0f, 5.0f * Time::fixedDeltaTime(), 0.0f})) << "25 - 30: pushed off";

    // The wheels still have no contact, so it is the upright pose that lets the push decay, by 20
    // per second.
    Place({0.0f, 2.0f, 11.0f});
    Step();
    EXPECT_FLOAT_EQ(physics->reactionForce, 30.0f - 20.0f * Time::fixedDeltaTime()) << "upright: it decays";
}

TEST_F(VehiclePhysicsTest, BodyPoseReaderFollowsTheBodyAndOutlivesIt) {
    // Taken before the car is placed, so it has to look up the pose when called and not keep a
    // copy.
    const GetBodyPositionAndRotation read = physics->GetBodyPositionAndRotation();
    Place({1.0f, 2.0f, 3.0f});
    Vector3 position;
    // Starts at 40 degrees so that the identity expected below can come only from the reader.
    Quaternion rotation = Quaternion::Euler(0.0f, 40.0f, 0.0f);
    read(position, rotation);
    EXPECT_EQ(position, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(rotation == Quaternion::identity());
    // After this the fixture's pointers to the car and its components are stale; only the reader
    // may still be used.
    Object::DestroyImmediate(car);
    // Cleared first, so that the old 1, 2, 3 would show if the reader still handed out the last
    // pose.
    position = {};
    read(position, rotation);
    EXPECT_EQ(position, Vector3::zero());
}

TEST_F(VehiclePhysicsTest, UnknownCrossSectionIsLoggedAndCountsAsARoadOfNoWidth) {
    // Opened before the track is made, because the error is logged while the road is set up.
    ScopedLogCapture log;
    Use(RoadThrough(Straight(51), [](size_t i) { return i < 20 ? 0 : 3; }), {Flat(8.0f)});
    EXPECT_TRUE(log->Contains(LogType::Error, "Road point 20 names cross-section 3 of 1; it counts as a road of no width."));
    physics->currentPointIndex = 25;
    Place({0.0f, 0.5f, 51.0f}, {0.0f, 0.0f, 10.0f});
    // Two steps, because a new width is stored only after the sideways test; the second one is
    // judged against the width of zero.
    Step();
    Step();
    EXPECT_EQ(fallOuts, 0) << "on its centre line";
    // The limit is 2.5 × 0 = 0, so 10 cm to the side is already out.
    Place({0.1f, 0.5f, 51.0f}, {0.0f, 0.0f, 10.0f});
    Step();
    EXPECT_EQ(fallOuts, 1) << "any offset is off a road of no width";
}
