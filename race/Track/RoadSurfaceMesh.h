#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "race/Track/RoadLateral.h"
#include "race/Track/RoadPoint.h"

namespace race {

// The drivable surface of a baked track as triangles: a flat strip on flat stages and the inside of
// the tube on tube stages, each reaching past the road's half width. Segment i to i + 1 takes the
// cross-section of point i + 1, as the car physics does.
struct RoadSurfaceMesh {
    static constexpr float kEdgeMargin = 1.5f;  // metres of surface beyond `maxOffset` on each side
    static constexpr int kTubeSegments = 16;    // quads across a tube's arc

    std::vector<engine::Vector3> vertices;  // world positions
    std::vector<int32_t> triangles;         // three indices per triangle

    // Adds the surface of a run of road points (a street adds its oncoming lane the same way).
    void Add(std::span<const RoadPoint> points, std::span<const RoadLateral> laterals);

private:
    void AddSegment(const RoadPoint& from, const RoadPoint& to, std::span<const RoadLateral> laterals);
};

}  // namespace race
