/*
 * Checks the moving obstacles in two ways: the safe lateral ranges they predict for an approaching
 * car, and the poses they give their bodies. Both rest on a cosine swing whose phase is the start
 * angle plus speed times the mover's own clock. A prediction adds the arrival time to that clock,
 * while a physics step places the body first and then advances it, so a pose lags the clock by one
 * step. Tests of poses create the mover with Make, attach the body and settings, and only then run
 * Steps, because the start angle is worked out when the mover starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "race/Obstacles/HorizontalMovableObstacleController.h"
#include "race/Obstacles/ObstacleMoveableSaw.h"
#include "race/Obstacles/ObstacleWreckingBall.h"
#include "race/Obstacles/SawRadiusMovableObstacleController.h"
#include "support/EngineFixture.h"

using namespace race;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Used both as the fixed step and as the frame length, so one frame runs one physics step and step
// counts turn directly into seconds.
constexpr float kStep = 0.018f;
constexpr float kPi = engine::Mathf::PI;

// Movers on kinematic bodies, standing turned a quarter about up (their right is world −z) away from the
// origin, so that a motion along world axes instead of the recorded ones shows.
class MovingObstacleTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Time::SetFixedDeltaTime(kStep);
    }

    // An obstacle object with a kinematic box body at kOrigin, turned.
    template <class T>
    T* Make(engine::Rigidbody*& body) {
        // The mover is added last, after its body and collider. The body comes back through the
        // reference, and the caller must still assign it, since the field for it differs between
        // movers.
        GameObject* object = GameObject::Create("Mover");
        object->transform()->SetPositionAndRotation(kOrigin, kTurn);
        body = object->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        object->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
        return object->AddComponent<T>();
    }
    // Runs physics steps one frame each.
    static void Steps(int count) {
        for (int i = 0; i < count; ++i) Frame(kStep);
    }

    static constexpr Vector3 kOrigin{3.0f, 1.0f, 20.0f};
    // Members are initialised in the order they are declared, so kTurn has to stay above kRight
    // and kUp, which are computed from it.
    const Quaternion kTurn = Quaternion::AngleAxis(90.0f, Vector3::up());
    const Vector3 kRight = kTurn * Vector3::right();
    const Vector3 kUp = kTurn * Vector3::up();
};

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// A mover set up so that its phase at arrival is startPhase + arriveTime (unit speed, ratio 1).
struct MoverKind {
    const char* name;
    std::function<ObstacleController*(GameObject&, float startLateralRatio)> make;
};

// Every kind gets the same start phase, acos(ratio), so one table of ranges serves them all.
// Sideways movers take it as a start of 4 × ratio in a swing of 4; the ball takes it as an angle
// in degrees, 60 for a ratio of 0.5. The helper is captured by value because the returned
// functions outlive this call.
std::vector<MoverKind> Kinds() {
    auto lateral = [](auto* mover, float ratio) {
        mover->lateralOffset = 4.0f;
        mover->startLateral = 4.0f * ratio;
        return mover;
    };
    return {
        {"horizontal",
         [lateral](GameObject& o, float r) {
             return lateral(o.AddComponent<HorizontalMovableObstacleController>(), r);
         }},
        {"saw on an arc",
         [lateral](GameObject& o, float r) {
             auto* saw = lateral(o.AddComponent<SawRadiusMovableObstacleController>(), r);
             // An arc saw needs a radius to move; without one it warns and stands.
             saw->radius = 5.0f;
             return saw;
         }},
        {"sliding saw",
         [lateral](GameObject& o, float r) { return lateral(o.AddComponent<ObstacleMoveableSaw>(), r); }},
        {"wrecking ball",
         [](GameObject& o, float r) {
             auto* ball = o.AddComponent<ObstacleWreckingBall>();
             ball->startAngle = std::acos(r) * engine::Mathf::Rad2Deg;
             return ball;
         }},
    };
}

}  // namespace

TEST_F(MovingObstacleTest, PredictedSafeRangesByPhase) {
    struct Case {
        float startRatio;  // cos of the start phase
        float arriveTime;  // seconds added to the phase
        std::vector<FloatRange> ranges;
    };
    // With p as the cosine of the phase on arrival, a block near the middle takes 0.25 on either
    // side: p = 0.5 leaves 0.75 to 1 and −1 to 0.25. Towards an extreme one fixed range is left,
    // so 0.8 and 1 both give −1 to 0.5.
    const Case cases[] = {
        {1.0f, 0.0f, {{-1.0f, 0.5f}}},  // at the right extreme
        {0.8f, 0.0f, {{-1.0f, 0.5f}}},
        {0.5f, 0.0f, {{0.75f, 1.0f}, {-1.0f, 0.25f}}},                 // two ranges, the right one first
        {0.0f, 0.0f, {{0.25f, 1.0f}, {-1.0f, -0.25f}}},                // in the middle
        {1.0f, kPi, {{-0.5f, 1.0f}}},                                  // at the left extreme on arrival
        {1.0f, kPi * 2.0f / 3.0f, {{-0.25f, 1.0f}, {-1.0f, -0.75f}}},  // p = −0.5
    };
    for (const MoverKind& kind : Kinds()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + " start " + std::to_string(c.startRatio) + " arriving in " +
                         std::to_string(c.arriveTime));
            GameObject* object = GameObject::Create("Mover");
            ObstacleController* obstacle = kind.make(*object, c.startRatio);
            Frame(0.0);  // starts it
            // The reference leads to the obstacle's single record, which the next call overwrites,
            // so read it before asking again.
            const AvoidObstacleData& data = obstacle->GetAvoidData(c.arriveTime);
            EXPECT_EQ(&data, &obstacle->avoidData);  // the record is refilled, not copied
            // Fatal on a mismatch, because the count decides how many entries the loop below may
            // read.
            ASSERT_EQ(data.floatRangeCount, static_cast<int32_t>(c.ranges.size()));
            for (size_t i = 0; i < c.ranges.size(); ++i) {
                EXPECT_NEAR(data.lateralOffsetNormalizedSafeRanges[i].min, c.ranges[i].min, 1e-4f) << i;
                EXPECT_NEAR(data.lateralOffsetNormalizedSafeRanges[i].max, c.ranges[i].max, 1e-4f) << i;
            }
            engine::Object::DestroyImmediate(object);
        }
    }
}

TEST_F(MovingObstacleTest, PredictionsFollowTheClockSpeedAndRatio) {
    engine::Rigidbody* body = nullptr;
    auto* mover = Make<HorizontalMovableObstacleController>(body);
    mover->targetBody = body;
    mover->lateralOffset = 4.0f;
    mover->startLateral = 4.0f;
    mover->speed = 2.0f;
    mover->lateralRatio = 0.5f;  // the swing covers half the road
    Steps(10);
    // phase 2 × (10 steps + 0.3 s), position half of its cosine
    const float p = 0.5f * std::cos(2.0f * (10.0f * kStep + 0.3f));
    // The phase is 2 × 0.48 = 0.96, and half its cosine puts p near 0.287. That leaves the block
    // between about 0.037 and 0.537, with a safe range on each side.
    const AvoidObstacleData& data = mover->GetAvoidData(0.3f);
    ASSERT_EQ(data.floatRangeCount, 2);
    EXPECT_NEAR(data.lateralOffsetNormalizedSafeRanges[0].min, p + 0.25f, 1e-4f);
    EXPECT_NEAR(data.lateralOffsetNormalizedSafeRanges[1].max, p - 0.25f, 1e-4f);
}

TEST_F(MovingObstacleTest, LateralMoversStartAtTheirStartLateralClamped) {
    struct Case {
        float startLateral;
        float startAngle;
    };
    // The start angle is the acos of startLateral / lateralOffset, held between 0 and 1: 2 / 4
    // gives π/3, −1 / 4 becomes 0 and gives π/2, and 9 / 4 becomes 1 and gives 0.
    const Case cases[] = {
        {4.0f, 0.0f},         // the right extreme
        {2.0f, kPi / 3.0f},   // halfway out
        {-1.0f, kPi / 2.0f},  // negative: the centre
        {9.0f, 0.0f},         // beyond the swing: its extreme
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startLateral);
        engine::Rigidbody* body = nullptr;
        auto* mover = Make<HorizontalMovableObstacleController>(body);
        mover->targetBody = body;
        mover->lateralOffset = 4.0f;
        mover->startLateral = c.startLateral;
        Steps(1);
        EXPECT_NEAR(mover->startAngle, c.startAngle, 1e-5f);
        // The first step places the body at clock zero, so the start angle alone decides where it
        // stands.
        ExpectNear(body->position(), kOrigin + kRight * (4.0f * std::cos(c.startAngle)), "after one step");
        engine::Object::DestroyImmediate(body->gameObject());
    }
}

TEST_F(MovingObstacleTest, ALateralMoverWithoutSwingWarnsAndStands) {
    engine::Rigidbody* body = nullptr;
    auto* mover = Make<HorizontalMovableObstacleController>(body);
    mover->targetBody = body;
    mover->startLateral = 1.0f;
    // The capture has to be open before the first step, as the warning is logged while the steps
    // run.
    engine::ScopedLogCapture log;
    Steps(3);
    EXPECT_TRUE(log->Contains(engine::LogType::Warning, "Obstacle Mover has no lateral offset."));
    // No lateralOffset was set, so the start angle stays 0 instead of coming from a division by
    // zero.
    EXPECT_FLOAT_EQ(mover->startAngle, 0.0f);
    ExpectNear(body->position(), kOrigin, "standing");
}

TEST_F(MovingObstacleTest, EachMoverPoseAfterSteps) {
    constexpr int kSteps = 25;
    // 24 × 0.018 = 0.432 s, although the clocks already read 0.45 s after the 25th step.
    const float t = (kSteps - 1) * kStep;  // the clock of the last placement

    engine::Rigidbody* slideBody = nullptr;
    auto* slide = Make<HorizontalMovableObstacleController>(slideBody);
    slide->targetBody = slideBody;
    slide->lateralOffset = 3.0f;
    slide->startLateral = 1.5f;
    slide->speed = 2.0f;

    engine::Rigidbody* arcBody = nullptr;
    auto* arc = Make<SawRadiusMovableObstacleController>(arcBody);
    GameObject* blade = GameObject::Create("Blade", arcBody->transform());
    arc->targetBody = arcBody;
    arc->graphicRotation = blade->transform();
    arc->radius = 6.0f;
    arc->lateralOffset = 3.0f;
    arc->startLateral = 3.0f;
    arc->speed = 1.5f;

    engine::Rigidbody* sawBody = nullptr;
    auto* saw = Make<ObstacleMoveableSaw>(sawBody);
    saw->moveRigidbody = sawBody;
    saw->lateralOffset = 2.0f;
    saw->startLateral = 0.0f;
    saw->speed = 3.0f;

    engine::Rigidbody* ballBody = nullptr;
    auto* ball = Make<ObstacleWreckingBall>(ballBody);
    ball->rotateRigidbody = ballBody;
    ball->maxAngle = 40.0f;
    ball->angularSpeed = 2.0f;
    ball->startAngle = 0.0f;

    Steps(kSteps);
    for (float clock : {slide->time, arc->time, saw->time, ball->time})
        EXPECT_NEAR(clock, kSteps * kStep, 1e-5f);

    // 0.864 + 1.047 = 1.911, whose cosine puts the body about 1 m to the left of its origin.
    const float slidePhase = 2.0f * t + std::acos(0.5f);
    ExpectNear(slideBody->position(), kOrigin + kRight * (3.0f * std::cos(slidePhase)), "horizontal");

    // The sideways swing is a length along the arc, so dividing by the radius gives the angle,
    // here about 0.4 rad. The circle's centre lies one radius above the origin, which makes the
    // origin its lowest point.
    const float theta = 3.0f * std::cos(1.5f * t) / 6.0f;
    const Vector3 center = kOrigin + kUp * 6.0f;
    ExpectNear(arcBody->position(),
               center - kUp * (6.0f * std::cos(theta)) + kRight * (6.0f * std::sin(theta)), "saw on an arc");
    // The blade turns 10 degrees per step, so its spin counts all 25 steps, 250 degrees, while
    // positions use the clock one step behind.
    const Quaternion spun = Quaternion::AngleAxis(10.0f * kSteps, kTurn * Vector3::forward()) * kTurn;
    EXPECT_NEAR(Quaternion::Angle(blade->transform()->rotation(), spun), 0.0f, 0.05f) << "blade spin";

    // A start at the centre means a phase of π/2, so the saw first moves to the left.
    ExpectNear(sawBody->position(), kOrigin + kRight * (2.0f * std::cos(3.0f * t + kPi / 2.0f)),
               "sliding saw");
    const Quaternion sawSpin = Quaternion::AngleAxis(4.0f * kSteps, kUp) * kTurn;
    EXPECT_NEAR(Quaternion::Angle(sawBody->rotation(), sawSpin), 0.0f, 0.05f) << "saw spin";

    // maxAngle is in degrees but the phase is in radians: 40 × cos(0.864) is about 26 degrees. A
    // startAngle of 0 begins at full swing.
    const float swing = 40.0f * std::cos(2.0f * t);
    EXPECT_NEAR(ball->angle, swing, 1e-3f);
    const Quaternion ballPose = Quaternion::AngleAxis(swing, kTurn * Vector3::forward()) * kTurn;
    EXPECT_NEAR(Quaternion::Angle(ballBody->rotation(), ballPose), 0.0f, 0.05f) << "wrecking ball";
}

TEST_F(MovingObstacleTest, TheClockStandsAtTimeScaleZero) {
    engine::Rigidbody* body = nullptr;
    auto* mover = Make<HorizontalMovableObstacleController>(body);
    mover->targetBody = body;
    mover->lateralOffset = 3.0f;
    Steps(5);
    const float clock = mover->time;
    const Vector3 pose = body->position();
    engine::Time::SetTimeScale(0.0f);
    Steps(20);
    EXPECT_FLOAT_EQ(mover->time, clock);
    ExpectNear(body->position(), pose, "frozen");
    engine::Time::SetTimeScale(1.0f);
    // After the pause the clock gains exactly one step, so the frozen frames are not made up for.
    Steps(1);
    EXPECT_NEAR(mover->time, clock + kStep, 1e-6f);
}

TEST_F(MovingObstacleTest, AnArcSawWithoutRadiusWarnsAndStands) {
    engine::Rigidbody* body = nullptr;
    auto* saw = Make<SawRadiusMovableObstacleController>(body);
    saw->targetBody = body;
    // The swing is set on purpose, so that the missing radius is the one reason left for standing
    // still.
    saw->lateralOffset = 3.0f;
    engine::ScopedLogCapture log;
    Steps(4);
    EXPECT_TRUE(log->Contains(engine::LogType::Warning, "Obstacle Mover has no arc radius."));
    ExpectNear(body->position(), kOrigin, "standing");
}
