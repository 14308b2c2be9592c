/*
 * Stores the points of a line, checks the index on every single-point read or write, and derives
 * world positions and widths from the current settings on each request.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"

namespace engine {

void LineRenderer::SetPositionCount(int32_t count) {
    // A negative count is treated as 0 and empties the line.
    m_Positions.resize(static_cast<size_t>(std::max(count, 0)));
}

Vector3 LineRenderer::GetPosition(int32_t index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer: position index out of range", this);
        return Vector3::zero();
    }
    return m_Positions[static_cast<size_t>(index)];
}

bool LineRenderer::SetPosition(int32_t index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer: position index out of range", this);
        return false;
    }
    m_Positions[static_cast<size_t>(index)] = position;
    return true;
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (m_UseWorldSpace) return m_Positions;
    std::vector<Vector3> world;
    world.reserve(m_Positions.size());
    for (const Vector3& p : m_Positions) world.push_back(transform()->TransformPoint(p));
    return world;
}

float LineRenderer::WidthAt(float t) const {
    // The multiplier applies after blending: widths 1 and 3 with multiplier 2 give 4 at t = 0.5.
    return Mathf::Lerp(m_StartWidth, m_EndWidth, t) * m_WidthMultiplier;
}

}  // namespace engine
