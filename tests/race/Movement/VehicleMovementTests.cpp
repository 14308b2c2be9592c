/*
 * Checks the computer cars' movement in isolation: track binding, progress, teleporting, the speed
 * pad and the life of a nitro. Gravity is off, so a position changes through the call under test
 * and not by falling. The fixture assigns the movement's fields and creates the track before the
 * first frame, because the movement binds them when it starts; ResetState then puts it on the
 * current track. Timed effects are checked at points within their fade, and random ones against a
 * second generator with the same seed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/EventChannels/Channels.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/RandomGenerator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "platform/layers/LayerTable.h"
#include "race/Movement/AIMovement.h"
#include "race/support/CarRig.h"
#include "race/support/FixtureTrack.h"

using namespace engine;
using namespace race;
using namespace fixture_track;

namespace {

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    // A NaN in either vector makes this comparison false, so it counts as a failure.
    if (Vector3::Distance(actual, expected) < tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " vs " << expected;
}

// The assembled test car with an AI movement bound to a straight track (points every 2 m along +z, 8 m
// half width); the car floats without gravity so only the tests move it.
class MovementTest : public CarRig {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::LayerTable::Load(RACER_SOURCE_DIR "/content/layers.json"));
        CarRig::SetUp();
        constructor->Construct(1, false);
        rigid->SetUseGravity(false);
        movement = car->AddComponent<AIMovement>();
        movement->vehicleBodyControl = control;
        movement->targetBody = rigid;
        track = MakeTrack(RoadThrough(Straight(51), OnFirstLateral), {Flat(8.0f)});
        Frame();  // the movement starts
        movement->Initialization([this] { ++fallOuts; });
        // Also what rebinds the car when a test replaces or destroys the track, so such tests have
        // to call it again.
        movement->ResetState();
    }
    void BuildRoad() {
        GameObject* road = GameObject::Create("Road");
        road->SetLayer(LayerMask::NameToLayer("Road"));
        // The box is one metre thick, so its top lies at height 0, level with the track. It
        // reaches from -10 m to 110 m and covers all 51 points.
        road->transform()->SetPosition({0.0f, -0.5f, 50.0f});
        road->AddComponent<BoxCollider>()->SetSize({20.0f, 1.0f, 120.0f});
    }
    // Seconds of frames at 50 frames a second.
    static void Play(float seconds) { Frames(static_cast<int>(seconds * 50.0f + 0.5f)); }

    AIMovement* movement = nullptr;
    MapSplineManager* track = nullptr;
    int fallOuts = 0;
};

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Binding and race start

TEST_F(MovementTest, BindsTheDriveAndTheCurrentTrackAndStartsAtTheFirstPoint) {
    EXPECT_EQ(movement->isGround.Get(), control);
    EXPECT_EQ(movement->bodyTransform.Get(), car->transform());
    EXPECT_EQ(movement->RoadPointLength(), 51);
    EXPECT_EQ(movement->instanceId, movement->GetInstanceID());
    movement->SetBodySteering(12.0f);
    EXPECT_FLOAT_EQ(control->steering, 12.0f);

    movement->LocateVehicles();
    EXPECT_EQ(rigid->constraints(), RigidbodyConstraints::FreezeAll);
    // Points lie 2 m apart, so point 10 is 20 m along.
    movement->SetCurrentRoadPointIndex(10);
    EXPECT_FLOAT_EQ(movement->DistanceVehicleTraveled(), 20.0f);
    // Moved off their resting value of 1 so that the reset in StartRace can be seen.
    movement->nitroFactor = 2.0f;
    movement->speedFactor = 1.3f;
    movement->StartRace();
    EXPECT_EQ(rigid->constraints(), RigidbodyConstraints::None);
    EXPECT_EQ(movement->CurrentPointIndex(), 0);
    EXPECT_FLOAT_EQ(movement->DistanceVehicleTraveled(), 0.0f);
    EXPECT_FLOAT_EQ(movement->nitroFactor, 1.0f);
    EXPECT_FLOAT_EQ(movement->speedFactor, 1.0f);

    const Quaternion grid = Quaternion::Euler(0.0f, 30.0f, 0.0f);
    movement->SetStartRotation(grid);
    EXPECT_TRUE(Near(movement->targetUp, Vector3::up()));
    GameObject* tag = GameObject::Create("Tag");
    movement->SetPlaceInfoPositionAndRotation(*tag->transform());
    EXPECT_TRUE(Near(tag->transform()->localPosition(), rigid->position()));
    // The tag takes the start rotation, although the car itself has not been turned.
    EXPECT_TRUE(tag->transform()->localRotation() == grid);
}

TEST_F(MovementTest, BadIndexOrNoLevelIsLoggedAndLeavesTheCarAlone) {
    ScopedLogCapture log;
    movement->SetCurrentRoadPointIndex(5);
    // The first index past the end, as 51 points run from 0 to 50. The car keeps the 5 set just
    // before.
    movement->SetCurrentRoadPointIndex(51);
    EXPECT_TRUE(log->Contains(LogType::Error, "Road point 51 is not on the track (51 points); the car stays where it is."));
    EXPECT_EQ(movement->CurrentPointIndex(), 5);

    // Immediate, so the movement meets a missing track without a frame in between.
    Object::DestroyImmediate(track->gameObject());
    EXPECT_FLOAT_EQ(movement->HandlePhysics(false), 0.0f) << "the bound track is gone";
    movement->ResetState();
    EXPECT_TRUE(log->Contains(LogType::Error, "No level is loaded: the car has no road to follow."));
    EXPECT_EQ(movement->RoadPointLength(), 0);
    EXPECT_FLOAT_EQ(movement->GetRoadPointProgress(), 0.0f);
}

// A distance along the track, the race length and the progress expected from them.
struct ProgressCase {
    const char* name;
    float distance;
    float total;
    float progress;
};

class ProgressTest : public MovementTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressTest, ProgressRunsFromTheStartOverTheRaceLength) {
    const ProgressCase& c = GetParam();
    // The start lies at 10 m, so 50 m gives (50 - 10) / 80 = 0.5. At 4 m the result would be
    // negative and is held at 0; at 120 m it would be 1.375 and is held at 1. A length of 0 gives
    // 0 instead of a division by zero.
    movement->SetStartInfo(10.0f, c.total);
    movement->VehicleStartDistanceTraveled(c.distance);
    EXPECT_FLOAT_EQ(movement->CurrentProgress(), c.progress);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgressTest,
                         ::testing::Values(ProgressCase{"OnTheGrid", 4.0f, 80.0f, 0.0f},
                                           ProgressCase{"HalfWay", 50.0f, 80.0f, 0.5f},
                                           ProgressCase{"PastTheFinish", 120.0f, 80.0f, 1.0f},
                                           ProgressCase{"RaceOfNoLength", 50.0f, 0.0f, 0.0f}),
                         [](const ::testing::TestParamInfo<ProgressCase>& info) { return info.param.name; });

TEST_F(MovementTest, LateralOffsetInHalfWidthsAndFallbackGravity) {
    movement->maxLateralOffset = 8.0f;
    movement->SetTargetLateralOffsetNormalized(-0.5f);
    // Half of the 8 m half width, to the left.
    EXPECT_FLOAT_EQ(movement->targetLateralOffset, -4.0f);
    movement->currentLateralOffset = 2.0f;
    EXPECT_FLOAT_EQ(movement->GetCurrentLateralOffsetNormalized(), 0.25f);
    movement->maxLateralOffset = 0.0f;
    EXPECT_FLOAT_EQ(movement->GetCurrentLateralOffsetNormalized(), 0.0f) << "no width, no ratio";

    // An up vector along +x makes gravity pull along -x. This shows that it follows the road's up
    // direction and not the world's.
    movement->targetUp = Vector3::right();
    rigid->SetVelocity({0.0f, 0.0f, 10.0f});
    movement->ApplyGravity();
    // One call adds one physics step of 30 m/s² and leaves the forward speed as it was.
    EXPECT_TRUE(Near(rigid->velocity(), {-30.0f * Time::fixedDeltaTime(), 0.0f, 10.0f}));
}

// ---------------------------------------------------------------------------------------------------
// Teleport

TEST_F(MovementTest, TeleportIgnoresIndicesOffTheTrackAndTheCurrentOne) {
    // Sets the index without moving the car, so a teleport to 7 that did not return early would be
    // seen as a change of position.
    movement->SetCurrentRoadPointIndex(7);
    const Vector3 where = car->transform()->position();
    for (const int32_t index : {-1, 51, 7}) {
        movement->Teleport(index);
        EXPECT_EQ(movement->CurrentPointIndex(), 7) << index;
        EXPECT_EQ(car->transform()->position(), where) << index;
    }
}

TEST_F(MovementTest, TeleportPutsTheCarOnTheRoadBelowThePointOrAtItsWheelHeight) {
    BuildRoad();
    movement->currentLateralOffset = 3.0f;
    // With the road in place the height comes from its surface and not from the point.
    movement->Teleport(20);
    EXPECT_EQ(movement->CurrentPointIndex(), 20);
    EXPECT_FLOAT_EQ(movement->DistanceVehicleTraveled(), 40.0f);
    EXPECT_FLOAT_EQ(movement->currentLateralOffset, 1.0f) << "clamped to one metre";
    // The body's contact offset for the 0.35 wheel is 0.35 - (0.05 - 0.1) = 0.4, plus half a metre.
    EXPECT_TRUE(Near(car->transform()->position(), {1.0f, 0.9f, 40.0f}, 2e-3f));
    EXPECT_TRUE(car->transform()->rotation() == Quaternion::identity());

    // Gone at once, so the next teleport finds nothing below the point and has to use the fallback
    // height.
    Object::DestroyImmediate(GameObject::Find("Road"));
    std::vector<RoadPoint> turned = RoadThrough(Curve(51, 30.0f), OnFirstLateral);
    // Copied before the vector is moved into the track, since its contents cannot be relied on
    // afterwards.
    const RoadPoint point = turned[30];
    MakeTrack(std::move(turned), {Flat(8.0f)});
    movement->ResetState();
    movement->currentLateralOffset = -2.0f;
    movement->Teleport(30);
    // Built from the point's own axes because the curve has turned it. The offset of -2 is clamped
    // to -1, hence one whole right vector taken away.
    const Vector3 expected = point.position + point.rotation * Vector3::up() * kWheelRadius -
                             point.rotation * Vector3::right();
    EXPECT_TRUE(Near(car->transform()->position(), expected)) << "no road: at the wheel's height";
    EXPECT_TRUE(car->transform()->rotation() == point.rotation);
}

// ---------------------------------------------------------------------------------------------------
// Speed pad, shown speed and nitro

TEST_F(MovementTest, SpeedPadFallsBackOverASecondAndARepeatRestartsIt) {
    movement->SpeedBooster();
    EXPECT_FLOAT_EQ(movement->speedFactor, 1.3f);
    Play(0.5f);
    // Halfway from 1.3 back to 1.
    EXPECT_NEAR(movement->speedFactor, 1.15f, 0.01f);
    movement->SpeedBooster();
    // The first pad's fade would end here, one second after it began. A value of 1.15 shows that
    // just the second one is writing.
    Play(0.5f);
    EXPECT_NEAR(movement->speedFactor, 1.15f, 0.01f) << "the earlier pad's tween is gone";
    Play(0.6f);
    EXPECT_FLOAT_EQ(movement->speedFactor, 1.0f);
}

TEST_F(MovementTest, ShownSpeedJittersOnlyEveryEleventhCall) {
    Random::InitState(11);
    // Above the shown cap of 120, so the cap and not the speed decides the value.
    movement->surfaceSpeed = 150.0f;
    movement->nitroFactor = 1.2f;
    movement->maxSpeedFactor = 0.5f;  // not part of the shown cap
    std::vector<float> shown;
    for (int i = 0; i < 32; ++i) shown.push_back(movement->GetSurfaceSpeedDisplay());
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(shown[i], 120.0f) << i;
    // Same seed as the global generator, so it yields the same draws in the same order, as long as
    // nothing else draws in between.
    RandomGenerator expected(11);
    const float first = expected.Range(0.975f, 1.0f);
    const float second = expected.Range(0.975f, 1.0f);
    const float third = expected.Range(0.975f, 1.0f);
    // The eleventh call, index 10, draws a factor that is kept until the call with index 21 draws
    // the next.
    for (int i = 10; i < 21; ++i) EXPECT_FLOAT_EQ(shown[i], first * 120.0f) << i;
    for (int i = 21; i < 32; ++i) EXPECT_FLOAT_EQ(shown[i], second * 120.0f) << i;
    movement->speedFactor = 1.3f;
    // The thirty-third call, which is due for the third draw.
    EXPECT_FLOAT_EQ(movement->GetSurfaceSpeedDisplay(), third * 120.0f * 1.3f) << "on top of the one inside";
}

// A speed cap and the nitro factor it should lead to.
struct NitroCase {
    const char* name;
    float maxSpeed;
    float nitroFactor;
};

class NitroFactorTest : public MovementTest, public ::testing::WithParamInterface<NitroCase> {};

TEST_P(NitroFactorTest, NitroDoublesTheCapUpToNinety) {
    movement->SetMaxSpeed(GetParam().maxSpeed);
    // The factor is 2 unless that takes the cap over 90, in which case it is 90 divided by the
    // cap: 60 gives 1.5 and 100 gives 0.9. A cap of 0 leaves the factor at 1, with no division.
    movement->UsingNitro([] { return 0.0f; }, true);
    EXPECT_FLOAT_EQ(movement->nitroFactor, GetParam().nitroFactor);
}

INSTANTIATE_TEST_SUITE_P(Cases, NitroFactorTest,
                         ::testing::Values(NitroCase{"Slow", 30.0f, 2.0f}, NitroCase{"Medium", 60.0f, 1.5f},
                                           NitroCase{"AboveTheLimit", 100.0f, 0.9f},
                                           NitroCase{"NoCap", 0.0f, 1.0f}),
                         [](const ::testing::TestParamInfo<NitroCase>& info) { return info.param.name; });

TEST_F(MovementTest, AiNitroTurnsTheDriveAndFlameOnAndFadesOut) {
    GameObject* flame = GameObject::Create("Flame");
    movement->m_NitroAIEffect = flame->AddComponent<race::NitroAIEffect>();
    // Hidden first, so the check below proves that the nitro turned it on.
    flame->SetActive(false);
    // A cap of 100 gives a factor of 0.9, so in this test the fade climbs back to 1 instead of
    // falling.
    movement->SetMaxSpeed(100.0f);
    movement->NitroExpires();
    EXPECT_FLOAT_EQ(movement->nitroFactor, 1.0f) << "nothing without a nitro";

    movement->UsingNitro([] { return 0.0f; }, true);
    EXPECT_TRUE(movement->IsUsingNitro());
    EXPECT_TRUE(flame->activeSelf());
    EXPECT_EQ(flame->transform()->position(), car->transform()->position()) << "the flame starts on the car";
    car->transform()->SetPositionAndRotation({4.0f, 1.0f, 9.0f}, Quaternion::Euler(0.0f, 30.0f, 0.0f));
    // One frame, enough for the flame to copy the car's new place.
    Play(0.02f);
    EXPECT_TRUE(Near(flame->transform()->position(), {4.0f, 1.0f, 9.0f}, 0.05f)) << "and follows it";
    EXPECT_TRUE(control->isBoosting);
    EXPECT_FLOAT_EQ(control->boostForceFactor, VehicleBodyControl::kNitroBoostFactor);

    // At exactly the speed limit's factor the fade takes exactly one second.
    movement->NitroExpires();
    // The flag and the flame go at once; the two factors below take the length of the fade.
    EXPECT_FALSE(movement->IsUsingNitro());
    EXPECT_FALSE(flame->activeSelf());
    Play(0.5f);
    EXPECT_NEAR(movement->nitroFactor, 0.95f, 0.002f);
    EXPECT_NEAR(control->boostForceFactor, 4.5f, 0.15f);
    // One frame more than the remaining half second, so the fade has surely ended.
    Play(0.52f);
    EXPECT_FLOAT_EQ(movement->nitroFactor, 1.0f);
    EXPECT_FLOAT_EQ(control->boostForceFactor, 1.0f);

    movement->UsingNitro([] { return 0.0f; }, false);
    EXPECT_FALSE(flame->activeSelf()) << "the flame is only for the default mode";
}

TEST_F(MovementTest, AiNitroAboveTheLimitFadesForADrawnLongerTime) {
    Random::InitState(5);
    movement->SetMaxSpeed(30.0f);
    movement->UsingNitro([] { return 0.0f; }, false);  // factor 2 against the limit's 3: half the extra
    movement->NitroExpires();
    RandomGenerator draws(5);
    // The limit is 90 / 30 = 3, so a factor of 2 uses (2 - 1) / (3 - 1) = 0.5 of the extra. With
    // draws from 3.5 to 5.5 the fade lasts between 2.75 s and 3.75 s. The movement's draw must be
    // the first since the seeding for this to match.
    const float fade = 1.0f + 0.5f * draws.Range(3.5f, 5.5f);
    Play(fade * 0.5f);
    EXPECT_NEAR(movement->nitroFactor, 1.5f, 0.02f);

    movement->UsingNitro([] { return 0.0f; }, false);
    // The new nitro sets the factor to 2, and within one frame the old fade writes its own lower
    // value over it.
    Frame();
    EXPECT_LT(movement->nitroFactor, 1.5f) << "untagged: a new nitro does not stop the fade";
    // Together with the frame above this passes the end of the fade.
    Play(fade * 0.5f);
    EXPECT_FLOAT_EQ(movement->nitroFactor, 1.0f);
}

TEST_F(MovementTest, LeadingOnNitroRemindsThePlayerAndTurnsTheNitroOffAfterItsDelay) {
    auto* remind = AssetDatabase::Create<core::BoolEventChannelSO>("RemindNitro");
    std::vector<bool> reminders;
    remind->OnEventRaised.Add([&reminders](bool value) { reminders.push_back(value); });
    movement->m_RemindNitroChannel = remind;
    movement->OnTop1();
    EXPECT_TRUE(reminders.empty()) << "only while on nitro";

    // The function gives the delay before the nitro goes off once the car leads.
    movement->UsingNitro([] { return 2.0f; }, false);
    movement->OnTop1();
    EXPECT_EQ(reminders, std::vector<bool>{true});
    // Checked at 1.9 s and 2.1 s, either side of the two second delay.
    Play(1.9f);
    EXPECT_TRUE(movement->IsUsingNitro());
    Play(0.2f);
    EXPECT_FALSE(movement->IsUsingNitro()) << "two seconds of game time later";

    movement->UsingNitro([] { return 0.0f; }, false);
    movement->OnTop1();
    EXPECT_FALSE(movement->IsUsingNitro()) << "no delay: at once";

    movement->UsingNitro([] { return 1.0f; }, false);
    // The finish does not wait for the one second delay: the nitro is off in the same call.
    movement->OnRaceCompleted();
    EXPECT_FLOAT_EQ(rigid->drag(), AIMovement::kRaceEndDrag);
    // Each lead on nitro sent a true, and the finish withdraws the reminder with a false.
    EXPECT_EQ(reminders, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(movement->IsUsingNitro());
}

TEST_F(MovementTest, DelayedTurnOffDoesNothingOnceTheMovementIsGone) {
    movement->UsingNitro([] { return 0.5f; }, false);
    movement->OnTop1();
    Object::Destroy(movement);
    // Longer than the half second delay, so the pending call has come due with its movement gone.
    // Had it still acted, the boost would have begun to fade.
    Play(1.0f);
    EXPECT_FLOAT_EQ(control->boostForceFactor, VehicleBodyControl::kNitroBoostFactor) << "the drive keeps its nitro";
}
