/*
 * Checks how a point is snapped to the track: the nearest spline is chosen first, then a sample on
 * it, and the result carries that sample's position and rotation, its index on the spline and an
 * index counted through the whole list. The fixture lays two parallel lines under one level
 * object. The tests hand the static snap a list of splines, let it search the scene, or go through
 * a placed component, which stores the indices and moves only on request. Placed components are
 * then ordered by the stored road point.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/spline/Spline.h"
#include "race/Track/LevelRoadMap.h"
#include "race/Track/MapSplineManager.h"
#include "race/Triggers/SplineSnap.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Spline;
using engine::Vector3;
using race::SnapResult;
using race::SplineSnap;

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    // The comparison is strict, so a tolerance of 0 would fail even for equal points.
    if (Vector3::Distance(actual, expected) < tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " vs " << expected;
}

// A level's track: two straight splines along +z under one parent, at x = −5 and x = +5.
class SplineSnapTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        level = GameObject::Create("Level");
        map = level->AddComponent<race::LevelRoadMap>();
        GameObject* track = GameObject::Create("Track", level->transform());
        map->splineManager = track->AddComponent<race::MapSplineManager>();
        // Both lines hang directly from the level, left before right; the scene snap test relies
        // on that order when it expects index 1 for the right one.
        left = Line("Left", -5.0f);
        right = Line("Right", 5.0f);
    }

    Spline* Line(const char* name, float x) const {
        auto* spline = GameObject::Create(name, level->transform())->AddComponent<Spline>();
        spline->SetPoints({{x, 0, 0}, {x, 0, 100}, {x, 0, 200}}, false);
        return spline;
    }
    // The sample of a spline nearest a point, first of equals.
    static int NearestSample(const Spline& spline, Vector3 point) {
        int best = 0;
        // Squared distances rank the samples just as distances would, without the root. Sample 0
        // is the first candidate, so the loop starts at 1.
        for (int i = 1; i < spline.sampleCount(); ++i)
            if ((spline.Sample(i)->position - point).sqrMagnitude() <
                (spline.Sample(best)->position - point).sqrMagnitude())
                best = i;
        return best;
    }

    GameObject* level = nullptr;
    race::LevelRoadMap* map = nullptr;
    Spline* left = nullptr;
    Spline* right = nullptr;
};

}  // namespace

TEST_F(SplineSnapTest, SnapsToTheNearestSplineThenItsNearestSample) {
    const std::vector<Spline*> splines{left, right};
    const Vector3 point{3.0f, 1.0f, 71.0f};
    const SnapResult result = SplineSnap::Snap(splines, point);
    // The expected sample is the one nearest the point's projection onto the curve, not the point
    // itself.
    const int sample = NearestSample(*right, right->Project(point).position);
    EXPECT_EQ(result.splineIndex, 1);
    EXPECT_EQ(result.localIndex, sample);
    // Road points count through the splines in list order, so a sample on the second spline is
    // offset by all the samples of the first.
    EXPECT_EQ(result.roadPointIndex, left->sampleCount() + sample);
    EXPECT_TRUE(Near(result.position, right->Sample(sample)->position));
    // Compared by angle, because a quaternion and its negative are the same rotation and would
    // differ component by component.
    EXPECT_LT(Quaternion::Angle(result.rotation, right->Rotation(right->Sample(sample)->distance)), 0.01f);
}

TEST_F(SplineSnapTest, OfEquallyNearSplinesOrSamplesTheFirstIsKept) {
    const std::vector<Spline*> splines{left, right};
    // At x = 0 the point is 5 from either line. Index 0 for both list orders shows that the place
    // in the list breaks the tie, not the side of the track.
    EXPECT_EQ(SplineSnap::Snap(splines, {0.0f, 0.0f, 50.0f}).splineIndex, 0);
    const std::vector<Spline*> reversed{right, left};
    EXPECT_EQ(SplineSnap::Snap(reversed, {0.0f, 0.0f, 50.0f}).splineIndex, 0);

    // A circuit's last sample lies on its first: at the line the first sample wins.
    auto* loop = GameObject::Create("Loop")->AddComponent<Spline>();
    loop->SetPoints({{0, 0, 0}, {0, 0, 100}, {100, 0, 100}, {100, 0, 0}}, true);
    // Guards the premise: if the two ends did not coincide there would be no tie, and the check
    // below would prove nothing.
    ASSERT_TRUE(Near(loop->Sample(loop->sampleCount() - 1)->position, loop->Sample(0)->position, 1e-6f));
    const std::vector<Spline*> circuit{loop};
    EXPECT_EQ(SplineSnap::Snap(circuit, {0.0f, 0.0f, 0.0f}).localIndex, 0);
}

TEST_F(SplineSnapTest, WithoutSplinesTheResultIsEmpty) {
    // The fixture's two lines are in the scene, so zeros also show that an empty list does not
    // fall back to a search. The point is not at the origin, so it is not simply handed back
    // either.
    const SnapResult result = SplineSnap::Snap(std::vector<Spline*>{}, {4.0f, 0.0f, 9.0f});
    EXPECT_EQ(result.roadPointIndex, 0);
    EXPECT_EQ(result.splineIndex, 0);
    EXPECT_EQ(result.localIndex, 0);
    EXPECT_EQ(result.position, Vector3::zero());
}

TEST_F(SplineSnapTest, TheSceneSnapUsesTheSplinesBesideTheFirstOneFoundInactiveOnesIncluded) {
    right->gameObject()->SetActive(false);
    auto* elsewhere = GameObject::Create("Elsewhere")->AddComponent<Spline>();
    elsewhere->SetPoints({{50, 0, 0}, {50, 0, 200}}, false);
    // The point is 10 from the line at x = 50 and 35 from the right line at x = 5, yet the right
    // one wins: the stray spline has another parent and is not considered, while the inactive one
    // is.
    const SnapResult result = SplineSnap::Snap(Vector3{40.0f, 0.0f, 30.0f});
    EXPECT_EQ(result.splineIndex, 1);
    EXPECT_FLOAT_EQ(result.position.x, 5.0f);
}

TEST_F(SplineSnapTest, APlacedObjectStoresItsIndicesAndMovesOnlyWhenAsked) {
    auto* placed = GameObject::Create("Pad", level->transform())->AddComponent<SplineSnap>();
    placed->transform()->SetPosition({-3.0f, 0.5f, 120.0f});
    // The point is 2 from the left line and 8 from the right, so spline 0 is expected.
    const SnapResult expected = SplineSnap::Snap(std::vector<Spline*>{left, right}, {-3.0f, 0.5f, 120.0f});

    placed->Snap(false);
    EXPECT_EQ(placed->roadPointIndex, expected.roadPointIndex);
    EXPECT_EQ(placed->splineIndex, 0);
    EXPECT_EQ(placed->localIndex, expected.localIndex);
    EXPECT_EQ(placed->transform()->position(), Vector3(-3.0f, 0.5f, 120.0f));

    placed->Snap(true);
    EXPECT_TRUE(Near(placed->transform()->position(), expected.position));

    // This object has no level above it. Splines exist in the scene, but it neither takes an index
    // nor moves, even when asked to.
    auto* loose = GameObject::Create("Loose")->AddComponent<SplineSnap>();
    loose->transform()->SetPosition({-3.0f, 0.5f, 120.0f});
    loose->Snap(true);
    EXPECT_EQ(loose->roadPointIndex, 0);
    EXPECT_EQ(loose->transform()->position(), Vector3(-3.0f, 0.5f, 120.0f));
}

TEST_F(SplineSnapTest, CompareOrdersPlacedObjectsByRoadPoint) {
    auto* a = GameObject::Create("A")->AddComponent<SplineSnap>();
    auto* b = GameObject::Create("B")->AddComponent<SplineSnap>();
    // The order is checked as exactly -1, 0 or 1, not just by its sign.
    const struct { int a, b, order; } cases[] = {{1, 2, -1}, {2, 2, 0}, {3, 2, 1}};
    for (const auto& c : cases) {
        a->roadPointIndex = c.a;
        b->roadPointIndex = c.b;
        EXPECT_EQ(SplineSnap::Compare(*a, *b), c.order) << c.a << " vs " << c.b;
    }
}
