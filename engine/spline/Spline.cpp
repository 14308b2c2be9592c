#include "engine/spline/Spline.h"

#include "engine/core/Transform.h"

namespace engine {

void Spline::SetPoints(std::vector<Vector3> localPoints, bool closed) {
    m_Points = std::move(localPoints);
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
    return ToWorld(m_Path.Project(Quaternion::Inverse(t->rotation()) * (worldPosition - t->position())));
}

Quaternion Spline::Rotation(float distance) const {
    return transform()->rotation() * m_Path.Rotation(distance);
}

}  // namespace engine
