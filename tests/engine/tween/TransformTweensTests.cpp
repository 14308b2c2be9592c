/*
 * Runs the tweens that move, scale, rotate, shake, punch, jump and path-follow a transform. The
 * fixture supplies a child under a shifted parent; a test starts a tween on the child, steps
 * frames of chosen length and compares the transform with values worked out by hand. Linear easing
 * is set where a mid-flight value is compared exactly, since progress then equals elapsed time
 * over duration; elsewhere the end or a bound is checked. The last two tests cover a transform
 * that is destroyed or null.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Compares component by component, so a failure names the axis that is off. The default tolerance
// absorbs the rounding of float arithmetic.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTweensTest : public EngineFixture {
protected:
    // The base set-up goes first because objects are created right after it. The parent's shift of
    // 100 along x makes the child's world and local positions differ, so a tween that mixes up the
    // two spaces is caught.
    void SetUp() override {
        EngineFixture::SetUp();
        // A fixed seed gives the random shakes the same course on each run.
        Random::InitState(42);
        parent = GameObject::Create("parent")->transform();
        parent->SetPosition({100.0f, 0.0f, 0.0f});
        transform = GameObject::Create("child", parent)->transform();
    }

    Transform* parent = nullptr;     // offsets the child's world placement
    Transform* transform = nullptr;  // the tweened transform
};

TEST_F(TransformTweensTest, ScaleMoveAndLocalYReachTheirValues) {
    transform->SetLocalPosition({1.0f, 2.0f, 3.0f});
    TweenScale(transform, 3.0f, 1.0f).SetEase(Ease::Linear);
    TweenLocalMoveY(transform, 12.0f, 1.0f).SetEase(Ease::Linear);
    Frame(0.5);
    // Halfway, scale 1 to 3 gives 2 and y from 2 to 12 gives 7. x and z keep 1 and 3, so the y
    // tween must leave the other axes as they are.
    ExpectNear(transform->localScale(), {2.0f, 2.0f, 2.0f});
    ExpectNear(transform->localPosition(), {1.0f, 7.0f, 3.0f});
    // Ends the first pair before new tweens take over the same scale and position.
    Frame(0.5);
    TweenScale(transform, Vector3(1.0f, 2.0f, 1.0f), 0.5f);
    TweenMove(transform, {0.0f, 0.0f, 0.0f}, 0.5f);
    Frame(0.5);
    ExpectNear(transform->localScale(), {1.0f, 2.0f, 1.0f});
    ExpectNear(transform->position(), {0.0f, 0.0f, 0.0f});
    // World x 0 under a parent at x 100 is local -100.
    ExpectNear(transform->localPosition(), {-100.0f, 0.0f, 0.0f});
    TweenLocalMove(transform, {5.0f, 5.0f, 5.0f}, 0.5f);
    Frame(0.5);
    ExpectNear(transform->localPosition(), {5.0f, 5.0f, 5.0f});
}

TEST_F(TransformTweensTest, RotateModes) {
    // Fast: the short way to the end rotation.
    transform->SetRotation(Quaternion::Euler(0.0f, 10.0f, 0.0f));
    TweenRotate(transform, {0.0f, 350.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    Frame(0.5);
    // From 10 to 350 the short way is 20 degrees backwards, so half time stands at 0; the long way
    // would stand at 180. The angle between rotations is compared because one rotation can be
    // written with different Euler angles.
    EXPECT_NEAR(Quaternion::Angle(transform->rotation(), Quaternion::Euler(0.0f, 0.0f, 0.0f)), 0.0f, 0.05f);
    Frame(0.5);
    EXPECT_NEAR(Quaternion::Angle(transform->rotation(), Quaternion::Euler(0.0f, 350.0f, 0.0f)), 0.0f, 0.05f);

    // FastBeyond360: through the angles as given, a full turn included.
    transform->SetRotation(Quaternion::identity());
    TweenRotate(transform, {0.0f, 360.0f, 0.0f}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Frame(0.5);
    // A turn of 360 ends where it began, so the end alone could not show that it happened; the 180
    // at half time does.
    EXPECT_NEAR(Quaternion::Angle(transform->rotation(), Quaternion::Euler(0.0f, 180.0f, 0.0f)), 0.0f, 0.05f);
    Frame(0.5);

    // LocalAxisAdd: adds about the object's own axes.
    const Quaternion start = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    transform->SetLocalRotation(start);
    TweenLocalRotate(transform, {90.0f, 0.0f, 0.0f}, 1.0f, RotateMode::LocalAxisAdd);
    Frame(1.0);
    // With the added rotation on the right, it turns about the axes as start has left them.
    // Swapping the factors would turn about the parent's axes instead.
    EXPECT_NEAR(Quaternion::Angle(transform->localRotation(), start * Quaternion::Euler(90.0f, 0.0f, 0.0f)),
                0.0f, 0.05f);
}

TEST_F(TransformTweensTest, ShakesStayInsideTheirStrengthAndEndWhereTheyStarted) {
    for (ShakeRandomnessMode mode : {ShakeRandomnessMode::Full, ShakeRandomnessMode::Harmonic}) {
        const Vector3 start(1.0f, 1.0f, 1.0f);
        transform->SetLocalScale(start);
        const Vector3 strength(0.3f, 0.2f, 0.0f);
        ShakeScale(transform, 1.0f, strength, 10, 90.0f, false, mode);
        bool moved = false;
        // Nineteen frames of 0.05 s stop at 0.95 s, so the loop samples a shake that is still
        // running. The twentieth frame, after the loop, ends it.
        for (int i = 0; i < 19; ++i) {
            Frame(0.05);
            const Vector3 offset = transform->localScale() - start;
            EXPECT_LE(std::fabs(offset.x), strength.x + 1e-5f);
            EXPECT_LE(std::fabs(offset.y), strength.y + 1e-5f);
            // An axis with zero strength must not move at all, hence no tolerance as on x and y.
            EXPECT_FLOAT_EQ(offset.z, 0.0f);
            // A shake that did nothing would also stay within the bounds, so some visible motion
            // is required.
            moved = moved || offset.magnitude() > 0.01f;
        }
        EXPECT_TRUE(moved);
        Frame(0.05);
        ExpectNear(transform->localScale(), start);
        // No shake may be left over, or it would disturb the next mode's pass.
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

TEST_F(TransformTweensTest, AShakeWithoutRandomnessSwingsBackAndForth) {
    ShakePosition(transform, 1.0f, 1.0f, 4, 0.0f, false).SetEase(Ease::Linear);
    // Four swings a second: a peak every quarter, alternating sides.
    Frame(0.25);
    const Vector3 first = transform->localPosition();
    Frame(0.25);
    const Vector3 second = transform->localPosition();
    EXPECT_GT(first.magnitude(), 0.5f);
    // Zero randomness keeps the swing on one line, so the peak at 0.5 s mirrors the one at 0.25 s,
    // with equal size and opposite sign.
    ExpectNear(second, -first);
    Frame(0.5);
    ExpectNear(transform->localPosition(), Vector3::zero());
}

TEST_F(TransformTweensTest, ShakeRotationEndsAtTheStartRotation) {
    const Quaternion start = Quaternion::Euler(0.0f, 30.0f, 0.0f);
    transform->SetLocalRotation(start);
    ShakeRotation(transform, 0.5f, Vector3(0.0f, 0.0f, 20.0f));
    Frame(0.25);
    // Checked in mid-shake, because a rotation that never changed would pass the end check too.
    EXPECT_GT(Quaternion::Angle(transform->localRotation(), start), 0.1f);
    Frame(0.25);
    EXPECT_NEAR(Quaternion::Angle(transform->localRotation(), start), 0.0f, 0.05f);
}

TEST_F(TransformTweensTest, PunchSwingsOutByThePunchAndBackByTheElasticity) {
    transform->SetLocalScale({1.0f, 1.0f, 1.0f});
    PunchScale(transform, {0.5f, 0.5f, 0.5f}, 1.0f, 4, 0.5f).SetEase(Ease::Linear);
    Frame(0.25);
    // Four swings in one second put the first peak at 0.25 s, where the whole punch of 0.5 is
    // added to 1.
    ExpectNear(transform->localScale(), {1.5f, 1.5f, 1.5f});
    Frame(0.25);
    // Worked out, 1 - 0.1667 gives about 0.833, below the start because the second swing goes the
    // other way.
    const float back =
        1.0f - 0.5f * 0.5f * (2.0f / 3.0f);  // second swing: elasticity times the decayed punch
    ExpectNear(transform->localScale(), {back, back, back});
    Frame(0.5);
    ExpectNear(transform->localScale(), {1.0f, 1.0f, 1.0f});
}

TEST_F(TransformTweensTest, PunchWithoutElasticityNeverPassesTheStart) {
    PunchPosition(transform, {0.0f, 2.0f, 0.0f}, 1.0f, 10, 0.0f);
    // Twenty frames of 0.05 s cover the full second. With elasticity 0 the return swings stop at
    // the start, so y may touch 0 but not pass below it, apart from rounding.
    for (int i = 0; i < 20; ++i) {
        Frame(0.05);
        EXPECT_GE(transform->localPosition().y, -1e-5f);
    }
    ExpectNear(transform->localPosition(), Vector3::zero());
}

TEST_F(TransformTweensTest, JumpHopsOnTheWayToItsEnd) {
    // Height 2 and two hops in one second: each hop lasts 0.5 s and peaks in its middle, while x
    // runs evenly from 0 to 4.
    TweenLocalJump(transform, {4.0f, 0.0f, 0.0f}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    Frame(0.25);
    ExpectNear(transform->localPosition(), {1.0f, 2.0f, 0.0f});  // top of the first hop
    Frame(0.25);
    ExpectNear(transform->localPosition(), {2.0f, 0.0f, 0.0f});  // between hops
    Frame(0.5);
    ExpectNear(transform->localPosition(), {4.0f, 0.0f, 0.0f});
}

TEST_F(TransformTweensTest, LocalPathRunsThroughTheWaypointsAtEvenSpeed) {
    TweenLocalPath(transform, {{5.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}}, 1.0f).SetEase(Ease::Linear);
    Frame(0.25);
    // The path is 10 long, so a quarter of the time means 2.5 along it, half of the first leg. The
    // tolerance is wider than the default here.
    ExpectNear(transform->localPosition(), {2.5f, 0.0f, 0.0f}, 1e-3f);
    Frame(0.75);
    ExpectNear(transform->localPosition(), {10.0f, 0.0f, 0.0f});

    // The first path ended at x 10; the second one has to start from the origin.
    transform->SetLocalPosition(Vector3::zero());
    TweenLocalPath(transform, {{0.0f, 5.0f, 0.0f}, {5.0f, 5.0f, 5.0f}}, 1.0f).SetEase(Ease::Linear);
    bool passedMiddle = false;
    // Straight legs would total about 12.07, or 0.12 a frame at even speed. That is less than the
    // 0.2 radius, so the samples cannot step over the corner.
    for (int i = 0; i < 100; ++i) {
        Frame(0.01);
        passedMiddle =
            passedMiddle || Vector3::Distance(transform->localPosition(), {0.0f, 5.0f, 0.0f}) < 0.2f;
    }
    EXPECT_TRUE(passedMiddle);
    ExpectNear(transform->localPosition(), {5.0f, 5.0f, 5.0f});
}

TEST_F(TransformTweensTest, TweensOfADestroyedTransformStopQuietly) {
    // Fetched while the transform still exists, since it is destroyed along with its object.
    GameObject* object = transform->gameObject();
    TweenScale(transform, 2.0f, 1.0f);
    ShakePosition(transform, 1.0f);
    Sequence sequence = Tweens::NewSequence();
    // The nested move gives the sequence a child whose transform disappears while it plays.
    sequence.Append(TweenLocalMove(transform, {1.0f, 1.0f, 1.0f}, 1.0f));
    Frame(0.25);
    Object::DestroyImmediate(object);
    Frames(4, 0.25);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TransformTweensTest, ANullTransformGivesAnInertTween) {
    // The capture has to exist before the call that logs the error.
    ScopedLogCapture log;
    Tween tween = TweenScale(nullptr, 2.0f, 1.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(log->Contains(LogType::Error, "Tweens: no transform to tween"));
}

}  // namespace
