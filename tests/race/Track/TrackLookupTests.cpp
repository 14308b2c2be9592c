/*
 * Tests lookups along a sampled road: the nearest point, a pose some distance before a point, the
 * checkpoint behind a progress, random key spots, and the static pointers to the current managers.
 * The fixture lays points along +z so that z equals progress and each point's rotation tells its
 * index. Expected positions and blends can therefore be worked out by hand. Random tests use fixed
 * seeds and repeat exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "race/Track/CheckPointManager.h"
#include "race/Track/MapSplineManager.h"
#include "race/Track/RoadPointUtility.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace race;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_LT(Vector3::Distance(actual, expected), tolerance) << actual << " vs " << expected;
}

// Takes the whole step to the next point and splits it into direction and length. A zero step has
// no direction, so the caller must supply one for the last point.
RoadPoint Point(Vector3 position, Quaternion rotation, Vector3 toNext, float progress) {
    RoadPoint p;
    p.position = position;
    p.rotation = rotation;
    p.directionToNext = toNext.normalized();
    p.distanceToNext = toNext.magnitude();
    p.progress = progress;
    return p;
}

// Points along +z with the given gaps; point i turns i × 10 degrees about up.
class TrackLookupTest : public EngineFixture {
protected:
    // n gaps make n + 1 points: {10, 4, 4, 10} puts them at 0, 10, 14, 18 and 28.
    MapSplineManager* Track(std::initializer_list<float> gaps) {
        auto* track = GameObject::Create("Track")->AddComponent<MapSplineManager>();
        float z = 0.0f;
        int i = 0;
        for (float gap : gaps) {
            track->roadPoints.push_back(Point({0, 0, z}, Quaternion::Euler(0, 10.0f * i, 0), {0, 0, gap}, z));
            z += gap;
            ++i;
        }
        track->roadPoints.push_back(Point({0, 0, z}, Quaternion::Euler(0, 10.0f * i, 0), {0, 0, 0}, z));
        // The last point's step is zero, so its direction is set by hand to run straight on.
        track->roadPoints.back().directionToNext = {0, 0, 1};
        return track;
    }
};

}  // namespace

TEST_F(TrackLookupTest, ClosestPointTiesGoToTheFirstPointMet) {
    MapSplineManager* track = Track({2, 2, 2, 2});  // points at z = 0, 2, 4, 6, 8
    // z = 3 is as near point 1 as point 2: forward keeps 1, backward (walked from the end) keeps 2.
    EXPECT_FLOAT_EQ(RoadPointUtility::GetClosestRoadPoint({0, 0, 3}, 40, true, *track).progress, 2.0f);
    EXPECT_FLOAT_EQ(RoadPointUtility::GetClosestRoadPoint({0, 0, 3}, 75, false, *track).progress, 4.0f);
    // The search reaches only searchPoint points past its first one.
    EXPECT_FLOAT_EQ(RoadPointUtility::GetClosestRoadPoint({0, 0, 8}, 2, true, *track).progress, 4.0f);
    // Backward from the end this covers points 4, 3 and 2, which again stops at z = 4.
    EXPECT_FLOAT_EQ(RoadPointUtility::GetClosestRoadPoint({0, 0, 0}, 2, false, *track).progress, 4.0f);

    auto* empty = GameObject::Create("Empty")->AddComponent<MapSplineManager>();
    // With no points the result is a default point, not an error.
    EXPECT_FLOAT_EQ(RoadPointUtility::GetClosestRoadPoint({0, 0, 3}, 40, true, *empty).progress, 0.0f);
}

TEST_F(TrackLookupTest, PoseBeforeAPointWalksBackAndInterpolates) {
    MapSplineManager* track = Track({10, 4, 4, 10});  // points at z = 0, 10, 14, 18, 28
    Vector3 position;
    Quaternion rotation;

    // Within the segment before point 3: 1 m before it.
    track->GetPositionAndRotationBackward(3, 1.0f, position, rotation);
    ExpectNear(position, {0, 0, 17});
    EXPECT_TRUE(rotation ==
                Quaternion::Slerp(Quaternion::Euler(0, 20, 0), Quaternion::Euler(0, 30, 0), 0.75f));

    // 6 m before point 3 walks back one segment: 2 m into segment 1.
    track->GetPositionAndRotationBackward(3, 6.0f, position, rotation);
    ExpectNear(position, {0, 0, 12});
    EXPECT_TRUE(rotation ==
                Quaternion::Slerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 20, 0), 0.5f));

    // The walk stops at the first point; the position runs on before it, the rotation stays clamped.
    track->GetPositionAndRotationBackward(3, 30.0f, position, rotation);
    ExpectNear(position, {0, 0, -12});
    EXPECT_TRUE(rotation == Quaternion::Euler(0, 0, 0));

    // A negative distance runs on beyond point 3 along the segment before it.
    track->GetPositionAndRotationBackward(3, -5.0f, position, rotation);
    ExpectNear(position, {0, 0, 23});
    EXPECT_TRUE(rotation == Quaternion::Euler(0, 30, 0));

    // Index 0 measures from point 1 without a walk.
    track->GetPositionAndRotationBackward(0, 4.0f, position, rotation);
    ExpectNear(position, {0, 0, 6});
}

TEST_F(TrackLookupTest, CheckPointBehindAProgress) {
    auto* manager = GameObject::Create("CheckPoints")->AddComponent<CheckPointManager>();
    // Filled with other values first, so the zeros below show that a failed lookup clears its
    // output.
    CheckPoint found{{1, 2, 3}, 7.0f, 9};
    EXPECT_FALSE(manager->GetCheckPoint(found, 100.0f));
    EXPECT_FLOAT_EQ(found.progress, 0.0f);
    EXPECT_EQ(found.roadPointIndex, 0);
    ExpectNear(found.position, Vector3::zero());

    manager->checkPoints = {{{0, 0, 100}, 100, 50}, {{0, 0, 400}, 400, 200}, {{0, 0, 900}, 900, 450}};
    const struct {
        float progress;
        int32_t index;
    } cases[] = {{50, 50}, {100, 50}, {400, 50}, {401, 200}, {1000, 450}};
    for (const auto& c : cases) {
        ASSERT_TRUE(manager->GetCheckPoint(found, c.progress));
        EXPECT_EQ(found.roadPointIndex, c.index) << c.progress;
    }
}

TEST_F(TrackLookupTest, KeySpotsOnFlatRoadAndOnATubeWall) {
    MapSplineManager* track = Track({2, 2});
    track->roadLaterals = {{6, 0, 1, 0}, {6, 5, 1, 5}};
    // Only this point may hold a key, so every spot found must belong to it, whatever else was
    // drawn.
    track->roadPoints[1].canGenerateKey = true;
    RandomGenerator random(7);
    for (int i = 0; i < 20; ++i) {
        Quaternion rotation;
        const auto flat = track->GetKeyPosition(rotation, random);
        ASSERT_TRUE(flat.has_value());
        // Undoing the point's rotation gives sideways, up and forward offsets, so the limits hold
        // whichever way the point is turned.
        const Vector3 local =
            Quaternion::Inverse(track->roadPoints[1].rotation) * (*flat - track->roadPoints[1].position);
        EXPECT_NEAR(local.y, 0.0f, 1e-4f);
        EXPECT_NEAR(local.z, 0.0f, 1e-4f);
        EXPECT_LE(std::fabs(local.x), 4.0f + 1e-4f);  // (1 − a, a − 1) with a = 6 − 1
        EXPECT_TRUE(rotation == track->roadPoints[1].rotation);
    }

    track->roadPoints[1].lateralIndex = 1;
    const RoadPoint& p = track->roadPoints[1];
    for (int i = 0; i < 20; ++i) {
        Quaternion rotation;
        const auto tube = track->GetKeyPosition(rotation, random);
        ASSERT_TRUE(tube.has_value());
        // On the wall: one radius from the axis, at the arc offset the turn gives.
        const Vector3 local = Quaternion::Inverse(p.rotation) * (*tube - p.position);
        EXPECT_NEAR(local.magnitude(), 5.0f, 1e-3f);
        EXPECT_NEAR(local.z, 0.0f, 1e-3f);
        // The angle is measured from straight down, and times the radius it is the distance along
        // the wall. 4 m on a radius of 5 is 0.8 rad, about 46 degrees to either side.
        EXPECT_LE(std::fabs(5.0f * std::atan2(local.x, -local.y)), 4.0f + 1e-3f);
        // The key's down points outwards into the wall, so it stands with its top towards the
        // axis.
        ExpectNear(rotation * Vector3::down(), (*tube - p.position).normalized(), 1e-3f);
    }
}

TEST_F(TrackLookupTest, NoKeySpotAfterTwoHundredFailedTries) {
    MapSplineManager* track = Track({2, 2});
    track->roadLaterals = {{6, 0, 1, 0}};
    RandomGenerator random(3);
    const RandomGenerator::State before = random.state();
    // Starts away from identity, so the reset on failure can be seen.
    Quaternion rotation = Quaternion::Euler(10, 20, 30);
    EXPECT_FALSE(track->GetKeyPosition(rotation, random).has_value());
    EXPECT_TRUE(rotation == Quaternion::identity());
    RandomGenerator replay(3);
    replay.SetState(before);
    // Each failed try draws one index among the 3 points and nothing more. Equal generator states
    // prove both the number of tries and the draws per try; an extra draw would shift every later
    // random result.
    for (int i = 0; i < 200; ++i) replay.Range(0, 3);
    EXPECT_EQ(random.state(), replay.state());
}

TEST_F(TrackLookupTest, CurrentPointsAtTheLatestLevelUntilItIsGone) {
    EXPECT_EQ(MapSplineManager::current(), nullptr);
    MapSplineManager* first = Track({2});
    MapSplineManager* second = Track({2});
    EXPECT_EQ(MapSplineManager::current(), second);
    auto* checks = GameObject::Create("CheckPoints")->AddComponent<CheckPointManager>();
    EXPECT_EQ(CheckPointManager::current(), checks);
    // DestroyImmediate takes effect at once, so current can be read without running a frame.
    Object::DestroyImmediate(second->gameObject());
    Object::DestroyImmediate(checks->gameObject());
    // The pointer goes to null and does not fall back to the first track, which still exists.
    EXPECT_EQ(MapSplineManager::current(), nullptr);
    EXPECT_EQ(CheckPointManager::current(), nullptr);
    (void)first;
}
