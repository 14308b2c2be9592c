/*
 * Wraps a path kept in local space and answers in world space: distances go to the path unchanged,
 * and its results are turned and moved by the transform's rotation and position, without scale.
 */
#include "engine/spline/Spline.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

void Spline::SetPoints(std::vector<Vector3> localPoints, bool closed) {
    m_Points = std::move(localPoints);
    // Built from m_Points because localPoints has been moved from by now.
    m_Path = SplinePath(m_Points, closed);
}

SplineSample Spline::ToWorld(SplineSample local) const {
    const Transform* t = transform();
    local.position = t->rotation() * local.position + t->position();
    local.direction = t->rotation() * local.direction;
    return local;
}

SplineSample Spline::Evaluate(float distance) const {
    return ToWorld(m_Path.Evaluate(distance));
}

SplineSample Spline::Project(Vector3 worldPosition) const {
    const Transform* t = transform();
    // Undoes ToWorld in reverse order: the position is subtracted first, then the rotation is
    // inverted.
    return ToWorld(m_Path.Project(Quaternion::Inverse(t->rotation()) * (worldPosition - t->position())));
}

std::optional<SplineSample> Spline::Sample(int index) const {
    if (index < 0 || index >= sampleCount()) return std::nullopt;
    const std::vector<Vector3>& samples = m_Path.samples();
    const size_t i = static_cast<size_t>(index);
    // The last sample begins no segment, so it takes the direction of the one before: with 5
    // samples, index 4 gives from = 3. A single sample faces forward.
    const size_t from = std::min(i, samples.size() >= 2 ? samples.size() - 2 : 0);
    const Vector3 direction =
        samples.size() >= 2 ? (samples[from + 1] - samples[from]).normalized() : Vector3::forward();
    return ToWorld({samples[i], direction, m_Path.sampleDistances()[i], index});
}

Quaternion Spline::Rotation(float distance) const {
    return transform()->rotation() * m_Path.Rotation(distance);
}

}  // namespace engine
