#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/SplinePath.h"

namespace engine {

// A curve through control points in the object's local space; queries answer in world space.
class Spline : public Component {
public:
    void SetPoints(std::vector<Vector3> localPoints, bool closed);
    const std::vector<Vector3>& points() const { return m_Points; }
    bool closed() const { return m_Path.closed(); }
    // World-space length (the object's scale is not applied).
    float length() const { return m_Path.length(); }
    SplineSample Evaluate(float distance) const;
    SplineSample Project(Vector3 worldPosition) const;
    // The polyline samples the curve is kept as, in travel order.
    int sampleCount() const { return static_cast<int>(m_Path.samples().size()); }
    // Sample `index` in world space (facing the segment it begins); none past the ends.
    std::optional<SplineSample> Sample(int index) const;
    Quaternion Rotation(float distance) const;

private:
    SplineSample ToWorld(SplineSample local) const;

    std::vector<Vector3> m_Points;  // control points, local space
    SplinePath m_Path;              // the sampled curve, local space
};

}  // namespace engine
