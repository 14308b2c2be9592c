/*
 * Holds a triangle mesh and hands it to the physics world as triangles or as a convex shape. A new
 * mesh is checked in full before it replaces the old one.
 */
#include "engine/physics/MeshCollider.h"

#include <algorithm>

#include "engine/log/Debug.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int32_t> indices) {
    const auto count = static_cast<int32_t>(vertices.size());
    // An empty index list passes both checks.
    const bool inRange =
        std::all_of(indices.begin(), indices.end(), [count](int32_t i) { return i >= 0 && i < count; });
    if (indices.size() % 3 != 0 || !inRange) {
        Debug::LogError("MeshCollider: the triangle list is malformed; the mesh is not changed.", this);
        return;
    }
    m_Vertices = std::move(vertices);
    m_Indices = std::move(indices);
    GeometryChanged();
}

void MeshCollider::SetConvex(bool convex) {
    m_Convex = convex;
    GeometryChanged();
}

ColliderGeometry MeshCollider::Geometry() const {
    ColliderGeometry g;
    g.kind = m_Convex ? ColliderGeometry::Kind::ConvexMesh : ColliderGeometry::Kind::TriangleMesh;
    // These point into this collider, not to copies, so they must not be used after it is
    // destroyed, and SetMesh changes what they show.
    g.vertices = &m_Vertices;
    g.indices = &m_Indices;
    return g;
}

}  // namespace engine
