/*
 * Bakes a flat road with a tube in the middle, builds its surface mesh and walks the triangles.
 * Winding decides which side of a triangle is solid or visible, so flat triangles must face up and
 * tube triangles must face the axis. The extents are checked too, because the surface overhangs
 * the road by a margin.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "race/Track/Baker/TrackBaker.h"
#include "race/Track/RoadSurfaceMesh.h"

using namespace engine;
using namespace race;

namespace {

// The vertex order sets the sign: (0,0,0), (0,0,1), (1,0,0) gives +y. A triangle with no area has
// no usable direction and fails the comparisons below.
Vector3 Normal(const RoadSurfaceMesh& mesh, size_t triangle) {
    const Vector3 a = mesh.vertices[mesh.triangles[triangle * 3]];
    const Vector3 b = mesh.vertices[mesh.triangles[triangle * 3 + 1]];
    const Vector3 c = mesh.vertices[mesh.triangles[triangle * 3 + 2]];
    return Vector3::Cross(b - a, c - a).normalized();
}

}  // namespace

TEST(RoadSurfaceMesh, FlatStripsAndTubeArcsFaceTheCars) {
    LevelSource s;
    s.id = "Surface";
    s.points = {{0, 0, 0}, {0, 0, 150}, {0, 0, 300}};
    // The second lateral is a tube of radius 8 whose axis runs 8 m up, so its lowest line is level
    // with the flat road.
    s.laterals = {{6, 0, 1, 0}, {5, 8, 1, 8}};
    s.stages = {{0, 0}, {150, 1}, {200, 0}};
    s.start = 40;
    s.finish = 250;
    const BakeResult baked = TrackBaker::Bake(s);
    ASSERT_TRUE(baked.level) << baked.reason;
    const auto& points = baked.level->roadPoints;

    RoadSurfaceMesh mesh;
    mesh.Add(points, baked.level->roadLaterals);
    ASSERT_EQ(mesh.triangles.size() % 3, 0u);
    const float flatHalfWidth = 6 + RoadSurfaceMesh::kEdgeMargin;
    for (size_t t = 0; t < mesh.triangles.size() / 3; ++t) {
        const Vector3 a = mesh.vertices[mesh.triangles[t * 3]];
        // The mean z falls strictly inside one segment. Vertices at 148, 148 and 150 give 148.67,
        // which is tube; 198, 198 and 200 give 198.67, which is flat again.
        const float middle =
            (a.z + mesh.vertices[mesh.triangles[t * 3 + 1]].z + mesh.vertices[mesh.triangles[t * 3 + 2]].z) /
            3;
        // Segment i to i + 1 takes the shape of point i + 1: the tube's points lie from 150 to 198 m.
        const bool inTube = middle > 148 && middle < 198;
        if (!inTube) {
            EXPECT_LE(std::fabs(a.x), flatHalfWidth + 1e-3f);
            EXPECT_GT(Normal(mesh, t).y, 0.99f) << t;
            continue;
        }
        // Inside the tube every vertex lies one radius from the axis and faces it.
        const Vector3 axis{0, 8, a.z};
        EXPECT_NEAR(Vector3::Distance(a, axis), 8.0f, 1e-3f);
        // A facet is flat while the wall curves, so its normal leans away from the vertex's own
        // line to the axis. A limit of 0.95 allows about 18 degrees.
        EXPECT_GT(Vector3::Dot(Normal(mesh, t), (axis - a).normalized()), 0.95f) << t;
    }
    // The surface reaches past the last point.
    float farthest = 0;
    for (const Vector3& v : mesh.vertices) farthest = std::fmax(farthest, v.z);
    EXPECT_NEAR(farthest, points.back().position.z + RoadSurfaceMesh::kEdgeMargin, 1e-3f);
}
