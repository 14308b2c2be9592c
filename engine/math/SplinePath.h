#pragma once

#include <span>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

// A point found on a spline path.
struct SplineSample {
    Vector3 position;       // on the path
    Vector3 direction;      // unit tangent in travel order
    float distance = 0.0f;  // metres from the start of the path
    int sampleIndex = 0;    // the polyline sample that begins the segment holding the point
};

// A Catmull-Rom curve through control points, kept as a dense polyline with its arc length, so that
// points can be found by distance along it and positions projected onto it.
class SplinePath {
public:
    SplinePath() = default;
    // Samples per control-point segment from 1 to 1000; a closed path runs back to its first point.
    SplinePath(std::span<const Vector3> controlPoints, bool closed, int resolution = 16);

    bool closed() const { return m_Closed; }
    float length() const { return m_Distances.empty() ? 0.0f : m_Distances.back(); }
    const std::vector<Vector3>& samples() const { return m_Samples; }
    // Arc length at each sample.
    const std::vector<float>& sampleDistances() const { return m_Distances; }
    // The point at a distance; a closed path wraps, an open one clamps to its ends.
    SplineSample Evaluate(float distance) const;
    // The nearest point of the path to a position; of equally near points the first wins.
    SplineSample Project(Vector3 position) const;
    // The rotation facing along the path at a distance, its up as close to world up as the tangent allows.
    Quaternion Rotation(float distance) const;

private:
    SplineSample OnSegment(int index, float along) const;

    std::vector<Vector3> m_Samples;  // polyline through the curve
    std::vector<float> m_Distances;  // arc length at each sample
    bool m_Closed = false;           // the last sample joins the first
};

}  // namespace engine
