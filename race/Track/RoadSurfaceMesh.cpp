/*
 * Turns runs of road points into triangles appended to the vertex and index lists. Add walks
 * neighbouring pairs, and AddSegment lays one row of vertices at each end, then joins the rows
 * with quads. Segments share no vertices, since each shapes both its rows by its far point's
 * cross-section. Each lateralIndex must be valid for the laterals passed in, as it is not checked.
 */
#include "race/Track/RoadSurfaceMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace race {
namespace {

using engine::Vector3;

// The floor under a road point: the point itself on flat road, one radius down on a tube.
Vector3 Floor(const RoadPoint& p, const RoadLateral& own) {
    return own.radius > 1.0f ? p.position - p.rotation * Vector3::up() * own.radius : p.position;
}

}  // namespace

void RoadSurfaceMesh::Add(std::span<const RoadPoint> points, std::span<const RoadLateral> laterals) {
    for (size_t i = 0; i + 1 < points.size(); ++i) AddSegment(points[i], points[i + 1], laterals);
    if (points.size() < 2) return;
    // The surface reaches a little past the last point, so that point stands on it too.
    RoadPoint end = points.back();
    end.position += end.directionToNext * kEdgeMargin;
    AddSegment(points.back(), end, laterals);
}

void RoadSurfaceMesh::AddSegment(const RoadPoint& from, const RoadPoint& to,
                                 std::span<const RoadLateral> laterals) {
    const RoadLateral& shape = laterals[to.lateralIndex];
    const bool tube = shape.radius > 1.0f;
    const int columns = tube ? kTubeSegments : 1;
    const int32_t base = static_cast<int32_t>(vertices.size());
    for (const RoadPoint* p : {&from, &to}) {
        // The floor comes from the point's own cross-section, so where the shape changes,
        // neighbouring segments still meet at the road's centre.
        const Vector3 floor = Floor(*p, laterals[p->lateralIndex]);
        const Vector3 right = p->rotation * Vector3::right();
        const Vector3 up = p->rotation * Vector3::up();
        const float halfWidth = shape.maxOffset + kEdgeMargin;
        for (int c = 0; c <= columns; ++c) {
            const float across =
                -halfWidth + 2.0f * halfWidth * static_cast<float>(c) / static_cast<float>(columns);
            if (!tube) {
                vertices.push_back(floor + right * across);
                continue;
            }
            // Clamping to half a turn each way stops a wide road from overlapping itself past the
            // tube's top.
            const float angle = std::clamp(across / shape.radius, -engine::Mathf::PI, engine::Mathf::PI);
            const Vector3 axis = floor + up * shape.radius;
            vertices.push_back(axis + (right * std::sin(angle) - up * std::cos(angle)) * shape.radius);
        }
    }
    const int32_t row = columns + 1;
    for (int32_t c = 0; c < columns; ++c) {
        // For a tube segment added to empty lists, base is 0 and row 17, so column 0 joins
        // vertices 0, 1, 17 and 18.
        const int32_t a = base + c, b = base + c + 1, d = base + row + c, e = base + row + c + 1;
        triangles.insert(triangles.end(), {a, d, b, b, d, e});
    }
}

}  // namespace race
