/*
 * Checks movement by distance along a curve at three levels: the path in its own coordinates, the
 * component that places a path in the world through its object's transform, and the follower that
 * advances along a component frame by frame. Expected points come from straight lines or from the
 * path itself. An open path stops at its ends, while a closed one wraps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/SplinePath.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFollower.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Compares the distance between the two points, so errors on the three axes count together. A
// failure is reported at the line in here, which is why both vectors are printed.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_LT(Vector3::Distance(actual, expected), tolerance) << actual << " vs " << expected;
}

// A square of side 100 in the x/z plane, corners on the axes' ends.
const std::vector<Vector3> kSquare{{0, 0, 0}, {0, 0, 100}, {100, 0, 100}, {100, 0, 0}};

}  // namespace

TEST(SplinePath, StraightLineMeasuresAndEvaluatesByDistance) {
    const std::vector<Vector3> line{{0, 0, 0}, {0, 0, 50}, {0, 0, 100}};
    const SplinePath path(line, false);
    EXPECT_NEAR(path.length(), 100.0f, 1e-3f);
    ExpectNear(path.Evaluate(30).position, {0, 0, 30});
    ExpectNear(path.Evaluate(30).direction, {0, 0, 1});
    // On an open path, distances before the start or past the end are held to the end points.
    ExpectNear(path.Evaluate(-10).position, {0, 0, 0});
    ExpectNear(path.Evaluate(500).position, {0, 0, 100});
    ExpectNear(path.Rotation(30) * Vector3::up(), Vector3::up());
}

TEST(SplinePath, ClosedPathWrapsAndProjectsToTheNearestPoint) {
    const SplinePath path(kSquare, true);
    const float lap = path.length();
    // Straight sides would add up to 400, so the bound leaves room for the curve's shape. It also
    // keeps 123, used below, well within the first lap.
    ASSERT_GT(lap, 300.0f);
    ExpectNear(path.Evaluate(lap + 10).position, path.Evaluate(10).position);
    ExpectNear(path.Evaluate(-10).position, path.Evaluate(lap - 10).position);

    // Where the path bends, a point moved 3 along x need not project straight back to where it
    // came from. That is why the tolerance is 0.5 here and 0.01 for the point on the path.
    const SplineSample inside = path.Project(path.Evaluate(40).position + Vector3{3, 0, 0});
    EXPECT_NEAR(inside.distance, 40.0f, 0.5f);
    const SplineSample onIt = path.Project(path.Evaluate(123).position);
    EXPECT_NEAR(onIt.distance, 123.0f, 1e-2f);
}

TEST(SplinePath, EquallyNearPointsProjectToTheFirst) {
    // A hairpin: (0, 0, 10) is as near the way out as the way back.
    const std::vector<Vector3> hairpin{{-5, 0, 0}, {-5, 0, 20}, {5, 0, 20}, {5, 0, 0}};
    const SplinePath path(hairpin, false, 1);
    // Both legs are 5 away, at x = -5 and x = 5. The tie must go to the earlier leg, which gives
    // index 0 and z = 10.
    const SplineSample sample = path.Project({0, 0, 10});
    EXPECT_EQ(sample.sampleIndex, 0);
    ExpectNear(sample.position, {-5, 0, 10});
}

class SplineComponentTest : public EngineFixture {};

TEST_F(SplineComponentTest, QueriesAnswerInWorldSpace) {
    GameObject* go = GameObject::Create("Spline");
    go->transform()->SetPositionAndRotation({10, 0, 0}, Quaternion::Euler(0, 90, 0));
    auto* spline = go->AddComponent<Spline>();
    spline->SetPoints({{0, 0, 0}, {0, 0, 100}}, false);
    EXPECT_NEAR(spline->length(), 100.0f, 1e-3f);
    // The yaw of 90 degrees turns local +z into world +x, so 20 along the path is 10 + 20 = 30 in
    // x. Projection goes the other way: world x = 50 is 50 - 10 = 40 along the path.
    ExpectNear(spline->Evaluate(20).position, {30, 0, 0});
    ExpectNear(spline->Evaluate(20).direction, {1, 0, 0});
    const SplineSample projected = spline->Project({50, 4, 7});
    EXPECT_NEAR(projected.distance, 40.0f, 1e-2f);
    ExpectNear(projected.position, {50, 0, 0});
}

TEST_F(SplineComponentTest, SamplesAnswerInWorldSpaceAndNoneOutsideTheList) {
    GameObject* go = GameObject::Create("Spline");
    go->transform()->SetPositionAndRotation({10, 0, 0}, Quaternion::Euler(0, 90, 0));
    auto* spline = go->AddComponent<Spline>();
    const std::vector<Vector3> points{{0, 0, 0}, {0, 0, 50}, {0, 0, 100}};
    spline->SetPoints(points, false);
    // The same points without a transform serve as the reference. Both must use the same sampling,
    // which the count check confirms before samples are compared by index.
    const SplinePath local(points, false);
    ASSERT_EQ(spline->sampleCount(), static_cast<int>(local.samples().size()));
    const int last = spline->sampleCount() - 1;
    // The first, an inner and the last sample. Index 5 needs at least six samples to exist.
    for (const int i : {0, 5, last}) {
        const std::optional<SplineSample> sample = spline->Sample(i);
        ASSERT_TRUE(sample);
        EXPECT_EQ(sample->sampleIndex, i);
        EXPECT_FLOAT_EQ(sample->distance, local.sampleDistances()[static_cast<size_t>(i)]);
        ExpectNear(sample->position, {10 + local.samples()[static_cast<size_t>(i)].z, 0, 0});
        ExpectNear(sample->direction, {1, 0, 0});
    }
    EXPECT_FALSE(spline->Sample(-1));
    EXPECT_FALSE(spline->Sample(last + 1));
}

TEST_F(SplineComponentTest, FollowerMovesAtItsSpeedAndStopsOrWraps) {
    GameObject* line = GameObject::Create("Line");
    auto* open = line->AddComponent<Spline>();
    open->SetPoints({{0, 0, 0}, {0, 0, 100}}, false);
    GameObject* car = GameObject::Create("Car");
    auto* follower = car->AddComponent<SplineFollower>();
    follower->SetSpline(open);
    follower->SetFollowSpeed(10.0f);

    Frames(50, 0.02);  // one second of game time
    // 50 frames at speed 10 cover 50 x 0.02 x 10 = 10. One frame is a step of 0.2, so the
    // tolerance allows for the follower being a frame early or late.
    EXPECT_NEAR(follower->distance(), 10.0f, 0.25f);
    ExpectNear(car->transform()->position(), {0, 0, follower->distance()});
    ExpectNear(car->transform()->forward(), {0, 0, 1});

    Frames(600, 0.02);
    // Twelve more seconds would carry it 120 further, so it has to stop exactly at the end of the
    // line.
    EXPECT_FLOAT_EQ(follower->distance(), 100.0f);

    GameObject* loop = GameObject::Create("Loop");
    auto* closed = loop->AddComponent<Spline>();
    closed->SetPoints(kSquare, true);
    follower->SetSpline(closed);
    // Set after the swap, so that the distance refers to the new path: lap - 1 + 2 wraps to 1.
    follower->SetDistance(closed->length() - 1.0f);
    Frames(10, 0.02);  // 2 m further: past the start again
    EXPECT_NEAR(follower->distance(), 1.0f, 0.25f);
}
