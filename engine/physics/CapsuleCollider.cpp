/*
 * Holds a capsule's local shape and notifies the base collider after each accepted change, so a
 * live shape is refreshed.
 */
#include "engine/physics/CapsuleCollider.h"

#include <cmath>

#include "engine/log/Debug.h"

namespace engine {

void CapsuleCollider::SetCenter(Vector3 center) {
    m_Center = center;
    GeometryChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    m_Radius = std::fabs(radius);
    GeometryChanged();
}

void CapsuleCollider::SetHeight(float height) {
    m_Height = std::fabs(height);
    GeometryChanged();
}

void CapsuleCollider::SetDirection(int32_t direction) {
    // A bad axis is refused and the old one stays, because Collider::bounds uses m_Direction as an
    // index into three vector components.
    if (direction < 0 || direction > 2) {
        Debug::LogError("CapsuleCollider: direction must be 0, 1 or 2.", this);
        return;
    }
    m_Direction = direction;
    GeometryChanged();
}

ColliderGeometry CapsuleCollider::Geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Capsule;
    g.center = m_Center;
    g.radius = m_Radius;
    g.height = m_Height;
    g.direction = m_Direction;
    return g;
}

}  // namespace engine
