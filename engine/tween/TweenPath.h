#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

// A Catmull-Rom path through waypoints, sampled into a polyline and walked at even speed.
class TweenPath {
public:
    TweenPath() = default;
    // resolution: samples per segment between two waypoints.
    TweenPath(std::span<const Vector3> waypoints, int resolution);

    // The point a share t (0 to 1) of the length along the path.
    Vector3 Evaluate(float t) const;
    float length() const { return m_Lengths.empty() ? 0.0f : m_Lengths.back(); }

private:
    std::vector<Vector3> m_Points;  // the sampled polyline
    std::vector<float> m_Lengths;   // length along the path up to each point
};

}  // namespace engine
