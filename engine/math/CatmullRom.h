#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

// Uniform Catmull-Rom splines.
struct CatmullRom {
    // Point on the segment from p1 (t = 0) to p2 (t = 1); p0 and p3 shape the tangents.
    static Vector3 Point(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);

    // Polyline through every waypoint with resolution points per segment (1 to 1000), ending on the last
    // waypoint; a closed path adds the segment back to the first waypoint and ends on it. Open ends take
    // their tangent from the end segment.
    static std::vector<Vector3> SamplePath(std::span<const Vector3> waypoints, int resolution, bool closed);
};

}  // namespace engine
