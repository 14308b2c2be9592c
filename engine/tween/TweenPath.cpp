/*
 * Samples waypoints into points with running lengths, then finds a position by distance instead of
 * by sample index. Both vectors are filled in step, and Evaluate relies on matching indices and
 * non-decreasing lengths.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

#include "engine/math/CatmullRom.h"
#include "engine/math/Mathf.h"

namespace engine {

TweenPath::TweenPath(std::span<const Vector3> waypoints, int resolution)
    : m_Points(CatmullRom::SamplePath(waypoints, resolution, false)) {
    m_Lengths.reserve(m_Points.size());
    float total = 0.0f;
    for (size_t i = 0; i < m_Points.size(); ++i) {
        if (i > 0) total += Vector3::Distance(m_Points[i - 1], m_Points[i]);
        m_Lengths.push_back(total);
    }
}

Vector3 TweenPath::Evaluate(float t) const {
    if (m_Points.empty()) return Vector3::zero();
    const float distance = Mathf::Clamp01(t) * length();
    const auto above = std::lower_bound(m_Lengths.begin(), m_Lengths.end(), distance);
    if (above == m_Lengths.begin()) return m_Points.front();
    if (above == m_Lengths.end()) return m_Points.back();
    // With lengths 0, 1 and 3, t = 0.5 gives distance 1.5, so i is 2 and u is 0.25.
    const auto i = static_cast<size_t>(above - m_Lengths.begin());
    const float span = m_Lengths[i] - m_Lengths[i - 1];
    const float u = span > 0.0f ? (distance - m_Lengths[i - 1]) / span : 1.0f;
    return Vector3::LerpUnclamped(m_Points[i - 1], m_Points[i], u);
}

}  // namespace engine
