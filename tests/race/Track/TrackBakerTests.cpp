/*
 * Turns level sources into baked levels and checks the sampled road, its markers and the refusals.
 * Most tests start from one valid straight road and change what they need, so a refusal can be
 * traced to that change. A bake either yields a level or leaves it empty and gives a reason, and
 * the reason texts are part of what is tested. Baked levels are also written to text and read
 * back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "race/Track/Baker/TrackBaker.h"

using namespace engine;
using namespace race;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_LT(Vector3::Distance(actual, expected), tolerance) << actual << " vs " << expected;
}

// A straight 300 m road along +z with a tube from 150 to 200 m.
LevelSource Straight() {
    LevelSource s;
    s.id = "Fixture";
    // Length 300 at a spacing of 2 gives 300 / 2 + 1 = 151 points, and point i lies at z = 2i. The
    // index arithmetic in the tests rests on this.
    s.points = {{0, 0, 0}, {0, 0, 100}, {0, 0, 200}, {0, 0, 300}};
    s.spacing = 2;
    s.laterals = {{8, 0, 1, 0}, {7, 6, 1, 6}};
    s.stages = {{0, 0}, {150, 1}, {200, 0}};
    s.start = 40;
    s.finish = 250;
    // Checkpoints fall at 40, 140 and 240 m, which avoids the tube between 150 and 200; a
    // checkpoint over a tube is refused.
    s.checkpointSpacing = 100;
    return s;
}

}  // namespace

TEST(TrackBaker, FixtureCurveBakesPointsLateralsCheckpointsAndMarkers) {
    const BakeResult result = TrackBaker::Bake(Straight());
    ASSERT_TRUE(result.level) << result.reason;
    const BakedLevel& level = *result.level;
    ASSERT_EQ(level.roadPoints.size(), 151u);
    ASSERT_EQ(level.roadLaterals.size(), 2u);
    for (size_t i = 0; i < level.roadPoints.size(); ++i) {
        const RoadPoint& p = level.roadPoints[i];
        const float z = 2.0f * static_cast<float>(i);
        // A stage holds from its start up to, but not including, the next one: point 75 at 150 m
        // is tube, point 100 at 200 m is flat.
        const bool tube = z >= 150 && z < 200;
        EXPECT_EQ(p.lateralIndex, tube ? 1 : 0) << i;
        // In a tube the road point lies on the axis, 6 m up, not on the wall the cars drive on.
        ExpectNear(p.position, {0, tube ? 6.0f : 0.0f, z});
        ExpectNear(p.rotation * Vector3::forward(), {0, 0, 1});
        EXPECT_NEAR(p.progress,
                    i == 0 ? 0.0f : level.roadPoints[i - 1].progress + level.roadPoints[i - 1].distanceToNext,
                    1e-3f);
        // The last two points carry the flag, here 149 and 150.
        EXPECT_EQ(p.semilast, i >= 149) << i;
        // Keys stay more than 40 m past the start (40 + 40 = 80) and more than 40 m before the
        // finish (250 - 40 = 210), and out of the tube. That leaves points 41 to 74 and 100 to
        // 104.
        EXPECT_EQ(p.canGenerateKey, !tube && z > 80 && z < 210) << i;
    }
    // Flat stretches are one spacing apart; the step onto the tube's axis climbs its radius.
    EXPECT_NEAR(level.roadPoints[1].progress - level.roadPoints[0].progress, 2.0f, 1e-4f);
    // Point 74 is at height 0 and point 75 at height 6, so the step is sqrt(4 + 36), about 6.32 m.
    EXPECT_NEAR(level.roadPoints[74].distanceToNext, std::sqrt(2.0f * 2.0f + 6.0f * 6.0f), 1e-3f);
    EXPECT_FLOAT_EQ(level.roadPoints.back().distanceToNext, 0.0f);

    // Checkpoints every 100 m from the start.
    ASSERT_EQ(level.checkPoints.size(), 3u);
    // The start at 40 m is point 20, and every further 100 m adds 50 points. The next would be at
    // 340 m, past the end.
    const int32_t indices[] = {20, 70, 120};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(level.checkPoints[k].roadPointIndex, indices[k]);
        // Progress is compared with the road point's, not with metres along z, because entering
        // and leaving the tube each add about 4.32 m: point 120 has a progress near 248.65, not
        // 240.
        EXPECT_NEAR(level.checkPoints[k].progress, level.roadPoints[indices[k]].progress, 1e-4f);
    }
    ExpectNear(level.start.position, {0, 0, 40});
    ExpectNear(level.finish.position, {0, 0, 250});
    EXPECT_TRUE(level.oppositeRoadPoints.empty());
}

TEST(TrackBaker, StreetMapBakesItsOncomingLaneReversedBesideTheRoad) {
    LevelSource s = Straight();
    // One flat stage, so the road stays at height 0 and the offset between the lanes is constant.
    s.stages = {{0, 0}};
    s.twoWay = true;
    s.roadLane = 2;
    const BakeResult result = TrackBaker::Bake(s);
    ASSERT_TRUE(result.level) << result.reason;
    const auto& road = result.level->roadPoints;
    const auto& oncoming = result.level->oppositeRoadPoints;
    ASSERT_EQ(oncoming.size(), road.size());
    const size_t n = road.size();
    for (size_t i = 0; i < n; ++i) {
        // The oncoming lane runs the other way, so road point i is matched with the i-th point
        // from its end.
        const RoadPoint& o = oncoming[n - 1 - i];
        // The lane lies 16 m to the left, the full width of a road with a half-width of 8.
        ExpectNear(o.position, road[i].position + Vector3{-16, 0, 0});
        ExpectNear(o.rotation * Vector3::forward(), {0, 0, -1});
        ExpectNear(o.rotation * Vector3::up(), {0, 1, 0});
    }
    ExpectNear(oncoming[0].directionToNext, {0, 0, -1});
    // Progress is counted afresh from the oncoming lane's own first point, not copied from the
    // road.
    EXPECT_NEAR(oncoming[1].progress, 2.0f, 1e-4f);
    // Oncoming point 50 is beside road point 150 - 50 = 100, at 200 m. That point could hold a key
    // on the main road, so the false shows the flag is not copied.
    EXPECT_FALSE(oncoming[50].canGenerateKey);
    // The flag follows the lane's own order, so it is on the second to last point here and not on
    // the second.
    EXPECT_TRUE(oncoming[n - 2].semilast);
}

TEST(TrackBaker, CircuitUnrollsItsLapsAndFinishesAtTheLine) {
    LevelSource s;
    s.id = "Ring";
    s.points = {{0, 0, 0}, {0, 0, 200}, {200, 0, 200}, {200, 0, 0}};
    s.closed = true;
    s.laps = 2;
    s.laterals = {{8, 0, 1, 0}};
    s.stages = {{0, 0}};
    s.start = 50;
    // At 2 m a point, 60 m of run-out is 30 points. The source names no finish: the bake places it
    // where the last lap ends.
    s.runOut = 60;
    s.checkpointSpacing = 200;
    const BakeResult result = TrackBaker::Bake(s);
    ASSERT_TRUE(result.level) << result.reason;
    const BakedLevel& level = *result.level;
    // Two laps and 60 m of run-out: the finish, 30 points before the end, is back at the line.
    const size_t finishIndex = level.roadPoints.size() - 1 - 30;
    // Two laps of more than 700 m each; a bake that unrolled a single lap would fall short.
    EXPECT_GT(finishIndex * 2.0f, 2 * 700.0f);
    // The tolerance is one spacing, since a lap need not end exactly on a sampled point.
    ExpectNear(level.finish.position, level.roadPoints[0].position, 2.0f);
    ExpectNear(level.roadPoints[finishIndex].position, level.roadPoints[0].position, 2.0f);
    ExpectNear(level.start.position, level.roadPoints[25].position);
}

TEST(TrackBaker, BadSourcesAreRefusedWithTheirReason) {
    struct Case {
        const char* name;
        // A plain function pointer, so the edits must be lambdas without captures.
        void (*edit)(LevelSource&);
        const char* reason;
    };
    // Some numbers traced: a start of 90 m is point 45, beyond the first 40; a finish of 140 m is
    // point 70, while the last 75 points begin at 76; a finish of 280 m leaves 20 m of run-out;
    // checkpoints every 120 m put one at 40 + 120 = 160 m, inside the tube.
    const Case cases[] = {
        {"one point", [](LevelSource& s) { s.points.resize(1); }, "the centre line needs at least 2 points"},
        {"zero-length segment", [](LevelSource& s) { s.points[2] = s.points[1]; },
         "zero-length segment between centre-line points 1 and 2"},
        {"bad stage index", [](LevelSource& s) { s.stages[1].lateral = 5; },
         "stage 1 names lateral 5, which does not exist"},
        {"stages out of order", [](LevelSource& s) { s.stages[2].from = 100; }, "stage 2 is out of order"},
        {"first stage late", [](LevelSource& s) { s.stages[0].from = 10; },
         "the first stage must start at 0 m"},
        {"thin tube", [](LevelSource& s) { s.laterals[1].radius = 0.5f; },
         "lateral 1 has a tube radius of 1 m or less"},
        {"start far in", [](LevelSource& s) { s.start = 90; },
         "the start is outside the first 40 road points"},
        {"no room for the grid", [](LevelSource& s) { s.start = 30; },
         "no room for the grid behind the start (34 m)"},
        {"finish far from the end", [](LevelSource& s) { s.finish = 140; },
         "the finish is outside the last 75 road points"},
        {"no run-out", [](LevelSource& s) { s.finish = 280; }, "no run-out after the finish (40 m)"},
        {"finish before start",
         [](LevelSource& s) {
             // A finish at 30 m is also outside the last 75 points, so getting this reason shows
             // that the order of start and finish is checked first.
             s.finish = 30;
             s.start = 40;
         },
         "the finish is not after the start"},
        {"start in a tube",
         [](LevelSource& s) {
             // The tube now covers 0 to 100 m, and the start at 40 m falls inside it.
             s.stages = {{0, 1}, {100, 0}};
         },
         "the start is not over road (a tube stage)"},
        {"checkpoint in a tube", [](LevelSource& s) { s.checkpointSpacing = 120; },
         "the checkpoint at 160 m is not over road (a tube stage)"},
        {"object off the road",
         [](LevelSource& s) {
             s.objects = {{"SpeedBooster", 400, 0}};
         },
         "placed object 0 (SpeedBooster) lies off the road"},
        {"laps on an open line", [](LevelSource& s) { s.laps = 2; }, "laps need a closed centre line"},
    };
    for (const Case& c : cases) {
        // A fresh source for each case keeps one edit from leaking into the next.
        LevelSource s = Straight();
        c.edit(s);
        const BakeResult result = TrackBaker::Bake(s);
        EXPECT_FALSE(result.level) << c.name;
        EXPECT_EQ(result.reason, c.reason) << c.name;
    }
}

TEST(TrackBaker, LappedStartMustClearTheGridAndRoadMustNotPassCloseBelowAnEdge) {
    LevelSource ring;
    ring.id = "Ring";
    ring.points = {{0, 0, 0}, {0, 0, 200}, {200, 0, 200}, {200, 0, 0}};
    ring.closed = true;
    ring.laps = 2;
    ring.laterals = {{8, 0, 1, 0}};
    ring.stages = {{0, 0}};
    // Exactly the grid's depth is still refused: on a lapped road the start must lie beyond 34 m.
    ring.start = 34;
    EXPECT_EQ(TrackBaker::Bake(ring).reason,
              "a 2-lap start is not past the line by more than the grid's depth (34 m)");

    // A road that comes back under itself 3 m lower.
    LevelSource overpass;
    overpass.id = "Overpass";
    // The first leg runs along x = 0 at height 3. The road loops round and crosses under it at z =
    // 60 at about height 0.
    overpass.points = {{0, 3, 0},   {0, 3, 120},  {60, 2, 200}, {120, 1, 120},
                       {60, 0, 60}, {-60, 0, 60}, {-160, 0, 60}};
    overpass.laterals = {{8, 0, 1, 0}};
    overpass.stages = {{0, 0}};
    overpass.start = 40;
    overpass.finish = 400;
    const BakeResult result = TrackBaker::Bake(overpass);
    EXPECT_FALSE(result.level);
    // Only a fragment is matched, so the rest of the reason may change without breaking the test.
    EXPECT_NE(result.reason.find("below the road edge"), std::string::npos) << result.reason;
}

TEST(TrackBaker, SourceTextErrorsAreRefused) {
    // Valid JSON of the wrong kind gets a different reason from text that does not parse.
    EXPECT_EQ(TrackBaker::Bake("[]").reason, "not a JSON object");
    EXPECT_EQ(TrackBaker::Bake(R"({"id": "A", "root": "Nope"})").reason, "unknown root \"Nope\"");
    EXPECT_EQ(TrackBaker::Bake(R"({"id": "A", "centerLine": {"points": [[0, 0]]}})").reason,
              "a centre-line point is not three numbers");
    // rfind from position 0 tests for a prefix; what follows it is left open.
    EXPECT_EQ(TrackBaker::Bake("{").reason.rfind("not JSON: ", 0), 0u);
}

TEST(BakedLevel, WrittenLevelReadsBackTheSame) {
    LevelSource s = Straight();
    // An oncoming lane and a placed object are added so that the round trip covers them as well.
    s.twoWay = true;
    s.roadLane = 2;
    s.stages = {{0, 0}};
    s.objects = {{"SpeedBooster", 120, -2}};
    const BakeResult result = TrackBaker::Bake(s);
    ASSERT_TRUE(result.level);
    const std::string text = result.level->Write();
    std::string error;
    const std::optional<BakedLevel> read = BakedLevel::Read(text, error);
    ASSERT_TRUE(read) << error;
    // Comparing the two texts covers whatever Write puts out, without naming fields one by one.
    EXPECT_EQ(read->Write(), text);
    ASSERT_EQ(read->objects.size(), 1u);
    ExpectNear(read->objects[0].pose.position, {-2, 0, 120});

    // An empty object, an object with only an id and text that is not JSON: each must give no
    // level and a message.
    for (const char* bad : {"{}", R"({"id": "A"})", "nope"}) {
        EXPECT_FALSE(BakedLevel::Read(bad, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}
