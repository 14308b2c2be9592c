/*
 * Compares Bezier curves and Catmull-Rom paths with results worked out by hand on four fixed
 * points. A Bezier curve touches just its outer points, while a Catmull-Rom segment joins the two
 * inner ones and uses the outer two for its shape. SamplePath strings such segments together, so
 * its tests rely on where each waypoint lands in the returned list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Bezier.h"
#include "engine/math/CatmullRom.h"

using namespace engine;

namespace {

// The points do not share a plane, so each axis takes part and a swapped point shows up.
const Vector3 kP0{0, 0, 0}, kP1{1, 2, 0}, kP2{3, 2, 1}, kP3{4, 0, -1};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    // One distance covers all three axes, and a NaN distance fails because the comparison is
    // false.
    EXPECT_LT(Vector3::Distance(actual, expected), tolerance) << actual << " vs " << expected;
}

}  // namespace

TEST(Bezier, EndsOnOuterPointsWithTangentsAlongTheHull) {
    ExpectNear(Bezier::QuadraticPoint(kP0, kP1, kP2, 0), kP0);
    ExpectNear(Bezier::QuadraticPoint(kP0, kP1, kP2, 1), kP2);
    // At the middle the weights are 1, 2, 1 over 4; for the cubic they are 1, 3, 3, 1 over 8.
    ExpectNear(Bezier::QuadraticPoint(kP0, kP1, kP2, 0.5f), (kP0 + kP1 * 2 + kP2) * 0.25f);
    // At an end the derivative is the curve's degree times the hull edge there: 2 here, 3 for the
    // cubic.
    ExpectNear(Bezier::QuadraticTangent(kP0, kP1, kP2, 0), (kP1 - kP0) * 2);
    ExpectNear(Bezier::QuadraticTangent(kP0, kP1, kP2, 1), (kP2 - kP1) * 2);

    ExpectNear(Bezier::CubicPoint(kP0, kP1, kP2, kP3, 0), kP0);
    ExpectNear(Bezier::CubicPoint(kP0, kP1, kP2, kP3, 1), kP3);
    ExpectNear(Bezier::CubicPoint(kP0, kP1, kP2, kP3, 0.5f), (kP0 + kP1 * 3 + kP2 * 3 + kP3) / 8);
    ExpectNear(Bezier::CubicTangent(kP0, kP1, kP2, kP3, 0), (kP1 - kP0) * 3);
    ExpectNear(Bezier::CubicTangent(kP0, kP1, kP2, kP3, 1), (kP3 - kP2) * 3);
}

TEST(Bezier, TangentsAreTheDerivativeOfThePoint) {
    // A central difference divides by 2h = 0.002, which magnifies float rounding 500 times, hence
    // the looser tolerance below.
    const float h = 1e-3f;
    for (float t : {0.2f, 0.5f, 0.9f}) {
        const Vector3 quadratic =
            (Bezier::QuadraticPoint(kP0, kP1, kP2, t + h) - Bezier::QuadraticPoint(kP0, kP1, kP2, t - h)) /
            (2 * h);
        ExpectNear(Bezier::QuadraticTangent(kP0, kP1, kP2, t), quadratic, 1e-2f);
        const Vector3 cubic =
            (Bezier::CubicPoint(kP0, kP1, kP2, kP3, t + h) - Bezier::CubicPoint(kP0, kP1, kP2, kP3, t - h)) /
            (2 * h);
        ExpectNear(Bezier::CubicTangent(kP0, kP1, kP2, kP3, t), cubic, 1e-2f);
    }
}

TEST(CatmullRom, SegmentRunsFromSecondToThirdPoint) {
    ExpectNear(CatmullRom::Point(kP0, kP1, kP2, kP3, 0), kP1);
    ExpectNear(CatmullRom::Point(kP0, kP1, kP2, kP3, 1), kP2);
    // Midpoint: (-p0 + 9 p1 + 9 p2 - p3) / 16.
    ExpectNear(CatmullRom::Point(kP0, kP1, kP2, kP3, 0.5f), (kP1 * 9 + kP2 * 9 - kP0 - kP3) / 16);
    // Evenly spaced points on a line give uniform motion along it.
    ExpectNear(CatmullRom::Point({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0.3f), {1.3f, 0, 0});
}

TEST(CatmullRom, OpenPathHitsEveryWaypoint) {
    const std::vector<Vector3> waypoints{kP0, kP1, kP2, kP3};
    const std::vector<Vector3> path = CatmullRom::SamplePath(waypoints, 10, false);
    // Three segments of 10 steps plus the last point make 31. Waypoint i sits at i * 10, and index
    // 15 is halfway along the middle segment.
    ASSERT_EQ(path.size(), 31u);
    for (size_t i = 0; i < waypoints.size(); ++i) ExpectNear(path[i * 10], waypoints[i]);
    // Inner samples follow the spline through the neighbouring waypoints.
    ExpectNear(path[15], CatmullRom::Point(kP0, kP1, kP2, kP3, 0.5f));
}

TEST(CatmullRom, ClosedPathReturnsToTheStart) {
    const std::vector<Vector3> waypoints{kP0, kP1, kP2, kP3};
    const std::vector<Vector3> path = CatmullRom::SamplePath(waypoints, 4, true);
    // Closing the path adds a fourth segment: 4 * 4 + 1 = 17 points.
    ASSERT_EQ(path.size(), 17u);
    for (size_t i = 0; i < waypoints.size(); ++i) ExpectNear(path[i * 4], waypoints[i]);
    ExpectNear(path.back(), kP0);
    ExpectNear(path[14], CatmullRom::Point(kP2, kP3, kP0, kP1, 0.5f));  // the wrap-around segment
}

TEST(CatmullRom, ShortPathsAndBadResolution) {
    const std::vector<Vector3> two{{0, 0, 0}, {4, 0, 0}};
    // Two waypoints offer no outer neighbours, yet the motion must still be even, at x = 0, 1, 2,
    // 3, 4.
    const std::vector<Vector3> line = CatmullRom::SamplePath(two, 4, false);
    ASSERT_EQ(line.size(), 5u);
    for (size_t i = 0; i < line.size(); ++i) ExpectNear(line[i], {static_cast<float>(i), 0, 0});

    EXPECT_TRUE(CatmullRom::SamplePath({}, 10, true).empty());
    const std::vector<Vector3> one{kP1};
    EXPECT_EQ(CatmullRom::SamplePath(one, 10, false), one);
    // A resolution of 0 counts as one step. A huge one is capped at 1000 steps, which keeps the
    // list at 1001 points.
    EXPECT_EQ(CatmullRom::SamplePath(two, 0, false).size(), 2u);
    EXPECT_EQ(CatmullRom::SamplePath(two, 1 << 30, false).size(), 1001u);
}
