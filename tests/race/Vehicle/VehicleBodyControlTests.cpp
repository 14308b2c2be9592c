/*
 * Checks a car's drive step and the switches around it: torque and drag, steering, boost, engine
 * sound, ground test, nitro, shield, explosion and reset. The fixture builds the car either on a
 * ground box or floating, so that a test can choose what the ground test finds. Some tests call
 * the step by hand and read the values it leaves on wheels and body. Others add a component that
 * calls it on each physics step and then judge the motion. The ground test is cached per frame, so
 * tests that change the wheels run a frame before asking again.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "race/support/CarRig.h"

using namespace engine;

namespace {

// The car built at body level 1, either resting on a ground box or floating without gravity.
class DriveStepTest : public CarRig {
protected:
    void Build(bool onGround) {
        if (onGround) {
            GameObject* ground = GameObject::Create("Ground");
            // The box is 1 thick, so its centre at -0.5 puts the top face at y = 0.
            ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
            ground->AddComponent<BoxCollider>()->SetSize({200.0f, 1.0f, 200.0f});
        } else {
            rigid->SetUseGravity(false);
            car->transform()->SetPosition({0.0f, 50.0f, 0.0f});
        }
        constructor->Construct(1, true);
        // Lets the car settle on its suspension before a test reads contacts or sets speeds.
        Frames(40);
    }
    // Stands in for a driver: one drive step per physics step from now on.
    void Drive() { car->AddComponent<Driver>()->drive = control; }
    // The pointer is filled in right after the component is added, before a physics step can run.
    // FixedUpdate uses it without a null check.
    struct Driver : Component {
        race::VehicleBodyControl* drive = nullptr;
        void FixedUpdate() override { drive->UpdatePhysics(); }
    };
    // Dividing by 3.6 turns km/h into m/s: 50 becomes about 13.9. A negative value makes the car
    // roll backwards.
    void SetForwardSpeed(float kmh) { rigid->SetVelocity(car->transform()->forward() * (kmh / 3.6f)); }
};

struct TorqueCase {
    // Becomes part of the gtest name, so it has to be unique among the cases and made of letters,
    // digits or underscores.
    const char* name;
    bool onGround;
    bool throttle;
    float kmh;
    float torque;  // per wheel
    float drag;
};

class DriveStepTorqueTest : public DriveStepTest, public ::testing::WithParamInterface<TorqueCase> {};

}  // namespace

TEST_P(DriveStepTorqueTest, TorqueAndDragFollowSpeedGroundAndThrottle) {
    const TorqueCase& c = GetParam();
    Build(c.onGround);
    control->isThrottle = c.throttle;
    // Set directly before the one step, so that no physics frame can change the speed the case
    // names.
    SetForwardSpeed(c.kmh);
    control->UpdatePhysics();
    for (WheelCollider* wheel : wheels) EXPECT_NEAR(wheel->motorTorque(), c.torque, 0.01f);
    EXPECT_FLOAT_EQ(rigid->drag(), c.drag);
}

// Torque needs ground and throttle together, and even then is 0 at 250 km/h; rolling backwards
// gets the 200 of a standing start. Drag follows the same two switches: on the ground 0.1 with
// throttle and 0.55 without, in the air 0 and 0.01.
INSTANTIATE_TEST_SUITE_P(Cases, DriveStepTorqueTest,
                         ::testing::Values(TorqueCase{"KeyAt50", true, true, 50.0f, 300.0f, 0.1f},
                                           TorqueCase{"StandingStart", true, true, 0.0f, 200.0f, 0.1f},
                                           TorqueCase{"TopEndHeld", true, true, 250.0f, 0.0f, 0.1f},
                                           TorqueCase{"RollingBackwards", true, true, -20.0f, 200.0f, 0.1f},
                                           TorqueCase{"CoastingGrounded", true, false, 50.0f, 0.0f, 0.55f},
                                           TorqueCase{"ThrottleAirborne", false, true, 50.0f, 0.0f, 0.0f},
                                           TorqueCase{"CoastingAirborne", false, false, 50.0f, 0.0f, 0.01f}),
                         [](const ::testing::TestParamInfo<TorqueCase>& info) { return info.param.name; });

TEST_F(DriveStepTest, SteeringWheelsCloseTheirShareOfTheGapEachStep) {
    Build(false);
    control->steering = 10.0f;
    control->UpdatePhysics();
    // Each step closes a fifth of the gap to 10: first 0 + 10 × 0.2 = 2, then 2 + 8 × 0.2 = 3.6.
    EXPECT_FLOAT_EQ(wheels[0]->steerAngle(), 2.0f);
    EXPECT_FLOAT_EQ(wheels[1]->steerAngle(), 2.0f);
    control->UpdatePhysics();
    EXPECT_FLOAT_EQ(wheels[0]->steerAngle(), 3.6f);
    EXPECT_FLOAT_EQ(wheels[2]->steerAngle(), 0.0f) << "the back wheels do not steer";
    control->steerSpeed = 3.0f;  // clamped to the whole gap
    control->UpdatePhysics();
    EXPECT_FLOAT_EQ(wheels[0]->steerAngle(), 10.0f);
}

TEST_F(DriveStepTest, BoostPushesAlongTheCarsForwardAxisByItsFactor) {
    Build(false);
    // A quarter turn lays the car's forward axis along world x, so a push along world z by mistake
    // would show.
    car->transform()->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // Takes away any motion left from the settling frames, so that the final speed comes from the
    // boost alone.
    rigid->SetVelocity({});
    rigid->SetAngularVelocity({});
    control->isThrottle = true;  // airborne with throttle: no drag
    control->isBoosting = true;
    control->boostForceFactor = 2.0f;
    Drive();
    Frames(50);  // 1 s
    // 5000 × 2 N on 1000 kg along the car's forward (world x): 10 m/s².
    EXPECT_NEAR(rigid->velocity().x, 10.0f, 0.25f);
    EXPECT_NEAR(rigid->velocity().z, 0.0f, 1e-3f);
}

TEST_F(DriveStepTest, EngineRpmEasesTowardThirtyTimesTheSpeedWithinItsClamp) {
    Build(false);
    race::EngineSoundEffect* sound = Body()->engineSound;
    SetForwardSpeed(100.0f);
    control->UpdatePhysics();
    EXPECT_FLOAT_EQ(sound->EngineRPM(), 800.0f) << "0 + (3000 - 0) × 0.1 is raised to the idle floor";
    control->UpdatePhysics();
    // The second step starts from the floor of 800: 800 + (3000 - 800) × 0.1 = 1020.
    EXPECT_FLOAT_EQ(sound->EngineRPM(), 1020.0f);
}

TEST_F(DriveStepTest, GroundTestRunsOncePerFrame) {
    Build(true);
    EXPECT_TRUE(control->IsGrounded());
    // Without colliders no wheel can touch the ground, so a test made anew would have to say no.
    for (auto& suspension : control->wheelSuspensions) suspension->wheelCollider = nullptr;
    EXPECT_TRUE(control->IsGrounded()) << "the same frame answers the cached test";
    Frame();
    EXPECT_FALSE(control->IsGrounded());
}

TEST_F(DriveStepTest, LedKitShowsBeforeTheRaceAndThenOnlyWithThreeOrFourWheelsDown) {
    Build(false);
    GameObject* kit = control->led.Get();
    ASSERT_NE(kit, nullptr);
    EXPECT_FALSE(control->IsGrounded());
    EXPECT_TRUE(kit->activeSelf()) << "before the race the kit shows in the air";
    control->StartRace();
    Frame();
    // Called for its effect, not its answer: the ground test is also what shows or hides the kit.
    control->IsGrounded();
    EXPECT_FALSE(kit->activeSelf());
}

TEST_F(DriveStepTest, TwoWheelsInTheAirKeepTheCarGroundedButHideTheLed) {
    Build(true);
    control->StartRace();
    Frame();
    EXPECT_TRUE(control->IsGrounded());
    EXPECT_TRUE(control->led->activeSelf());
    control->wheelSuspensions[2]->wheelCollider = nullptr;
    // A new frame is needed for the ground test to notice the missing wheel.
    Frame();
    EXPECT_TRUE(control->IsGrounded());
    EXPECT_TRUE(control->led->activeSelf()) << "three wheels down";
    control->wheelSuspensions[3]->wheelCollider = nullptr;
    Frame();
    // Two wheels are enough to count as grounded, while the kit needs three, so the two answers
    // part here.
    EXPECT_TRUE(control->IsGrounded());
    EXPECT_FALSE(control->led->activeSelf());
}

TEST_F(DriveStepTest, NitroRaisesTheBoostFactorAndItsExpiryTweensItBack) {
    Build(false);
    GameObject* road = Body()->Collider_Road.Get();
    control->UsingNitro();
    EXPECT_FLOAT_EQ(control->boostForceFactor, 8.0f);
    // The road collider is on layer 12 while the nitro lasts and back on 8 as soon as it expires,
    // without waiting for the tween.
    EXPECT_EQ(road->layer(), 12);
    EXPECT_TRUE(control->isThrottle && control->isBoosting);

    control->NitroExpires(2.0f);
    EXPECT_EQ(road->layer(), 8);
    // One second is half of the 2 s expiry, so the factor is halfway from 8 to 1, at 4.5.
    Frames(4, 0.25);
    EXPECT_NEAR(control->boostForceFactor, 4.5f, 1e-4f) << "linear over 2 s";
    control->UsingNitro();
    // These 2 s are longer than the second the old tween had left, so if it were still alive it
    // would have pulled the factor down to 1.
    Frames(8, 0.25);
    EXPECT_FLOAT_EQ(control->boostForceFactor, 8.0f) << "a new start killed the tween";

    // A duration of 0 applies the end value within the call; no frame runs before the check.
    control->NitroExpires(0.0f);
    EXPECT_FLOAT_EQ(control->boostForceFactor, 1.0f);
}

TEST_F(DriveStepTest, ShieldAndLayerSwitchTheRoadCollider) {
    Build(false);
    GameObject* road = Body()->Collider_Road.Get();
    GameObject* shield = Body()->TriggerShield.Get();
    control->SetUpShield(true);
    EXPECT_TRUE(shield->activeSelf());
    // The shield moves the road collider to the same layer as the nitro does, and taking it down
    // brings back layer 8.
    EXPECT_EQ(road->layer(), 12);
    control->SetUpShield(false);
    EXPECT_FALSE(shield->activeSelf());
    EXPECT_EQ(road->layer(), 8);
    control->SetUpLayer(11);
    EXPECT_EQ(road->layer(), 11);
}

TEST_F(DriveStepTest, ExplodeAndResetReleaseTheWheelsAndSwitchTheExplosion) {
    Build(false);
    control->isThrottle = true;
    // In the air with throttle this step leaves a drag of 0, so the 0.8 read below must come from
    // the explosion.
    control->UpdatePhysics();
    control->Explode();
    EXPECT_FLOAT_EQ(rigid->drag(), 0.8f);
    EXPECT_TRUE(Body()->particleExplosion->gameObject()->activeSelf());
    EXPECT_TRUE(Body()->particleExplosion->isPlaying());
    // The wheels are left with 0.001 and not 0; the reset does the same with the steering angle.
    for (WheelCollider* wheel : wheels) EXPECT_FLOAT_EQ(wheel->motorTorque(), 0.001f);

    // Gives the reset a motion to clear, as the floating car may have none of its own.
    rigid->SetVelocity({1.0f, 2.0f, 3.0f});
    control->ResetState();
    EXPECT_EQ(rigid->velocity(), Vector3{});
    EXPECT_FALSE(Body()->particleExplosion->gameObject()->activeSelf());
    EXPECT_FALSE(control->isThrottle || control->isBoosting);
    for (WheelCollider* wheel : wheels) EXPECT_FLOAT_EQ(wheel->steerAngle(), 0.001f);
}

TEST_F(DriveStepTest, BuiltCarDrivesForwardOnAPlaneUnderThrottleAndFasterWithBoost) {
    Build(true);
    Drive();
    control->StartRace();
    control->isThrottle = true;
    Frames(100);
    const float throttleOnly = car->transform()->position().z;
    EXPECT_GT(throttleOnly, 3.0f);
    control->isBoosting = true;
    // Speed is compared, not distance, because the car is already moving and would cover ground
    // without the boost too.
    const float speedBefore = rigid->velocity().z;
    Frames(50);
    EXPECT_GT(rigid->velocity().z, speedBefore + 5.0f);
    // The dot product of the two up axes is the cosine of the tilt, so 0.95 allows about 18
    // degrees.
    EXPECT_GT(Vector3::Dot(car->transform()->up(), Vector3::up()), 0.95f) << "still on its wheels";
}
