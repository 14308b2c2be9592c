/*
 * Links colliders to the physics world and works out their world-space boxes. Enabling adds the
 * collider to the world and disabling removes it; in between, a change of geometry, trigger flag
 * or material is passed on through one notification. The box is built on request from the geometry
 * the subclass supplies and the current transform.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::OnEnable() {
    PhysicsWorld::Instance().AddCollider(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Instance().RemoveCollider(*this);
}

void Collider::GeometryChanged() {
    // Without a shape there is nothing to refresh, so setters may run before the collider is
    // enabled.
    if (m_Shape) PhysicsWorld::Instance().ColliderChanged(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (m_IsTrigger == trigger) return;
    m_IsTrigger = trigger;
    GeometryChanged();
}

void Collider::SetMaterial(std::optional<PhysicsMaterial> material) {
    m_Material = material;
    GeometryChanged();
}

Bounds Collider::bounds() const {
    if (!m_Shape) return {};
    const ColliderGeometry g = Geometry();
    const Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    const float maxScale = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    Bounds box(t->TransformPoint(g.center), Vector3::zero());
    auto encapsulateSphere = [&box](Vector3 c, float r) {
        box.Encapsulate(c - Vector3::one() * r);
        box.Encapsulate(c + Vector3::one() * r);
    };
    switch (g.kind) {
        case ColliderGeometry::Kind::Box:
            for (int i = 0; i < 8; ++i) {
                // The three low bits of i pick the signs: i = 5 gives +x, -y, +z.
                const Vector3 corner{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
                box.Encapsulate(t->TransformPoint(g.center + Vector3::Scale(corner, g.size)));
            }
            break;
        case ColliderGeometry::Kind::Sphere:
            encapsulateSphere(box.center, g.radius * maxScale);
            break;
        case ColliderGeometry::Kind::Capsule: {
            Vector3 axis;
            // Distance from the centre to each cap's centre: height 2 and radius 0.5 give 0.5. A
            // height below twice the radius clamps to 0, leaving a sphere.
            axis[g.direction] = std::max(g.height * 0.5f - g.radius, 0.0f);
            const int a = g.direction;
            // The radius grows with the larger scale across the axis; for direction 1 that
            // compares z and x.
            const float radial = std::max(std::fabs(scale[(a + 1) % 3]), std::fabs(scale[(a + 2) % 3]));
            encapsulateSphere(t->TransformPoint(g.center + axis), g.radius * radial);
            encapsulateSphere(t->TransformPoint(g.center - axis), g.radius * radial);
            break;
        }
        case ColliderGeometry::Kind::TriangleMesh:
        case ColliderGeometry::Kind::ConvexMesh:
            // Restarts the box at a real vertex, since the local centre need not lie on the mesh.
            if (!g.vertices->empty()) box = Bounds(t->TransformPoint((*g.vertices)[0]), Vector3::zero());
            for (const Vector3& v : *g.vertices) box.Encapsulate(t->TransformPoint(v));
            break;
    }
    return box;
}

}  // namespace engine
