/*
 * Stores a box's local centre and size and reports them as collider geometry. Both setters store
 * first, then call GeometryChanged.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace engine {

void BoxCollider::SetCenter(Vector3 center) {
    m_Center = center;
    GeometryChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    // Signs are dropped, so a size of -2 is kept as 2.
    m_Size = {std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)};
    GeometryChanged();
}

ColliderGeometry BoxCollider::Geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Box;
    g.center = m_Center;
    g.size = m_Size;
    return g;
}

}  // namespace engine
