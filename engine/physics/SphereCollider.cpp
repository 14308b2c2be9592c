/*
 * Stores a sphere's local centre and radius, and calls GeometryChanged after either is set.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

namespace engine {

void SphereCollider::SetCenter(Vector3 center) {
    m_Center = center;
    GeometryChanged();
}

void SphereCollider::SetRadius(float radius) {
    // A negative radius loses its sign: -2 becomes 2.
    m_Radius = std::fabs(radius);
    GeometryChanged();
}

ColliderGeometry SphereCollider::Geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Sphere;
    g.center = m_Center;
    g.radius = m_Radius;
    return g;
}

}  // namespace engine
