#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A triangle mesh. Static meshes collide as triangles; convex ones (and any mesh on a rigid body) as
// the convex hull of their vertices.
class MeshCollider : public Collider {
public:
    // Three indices per triangle; a list whose size is not a multiple of three, or that points past
    // the vertices, is refused with an error.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int32_t> indices);
    const std::vector<Vector3>& vertices() const { return m_Vertices; }
    const std::vector<int32_t>& indices() const { return m_Indices; }
    bool convex() const { return m_Convex; }
    void SetConvex(bool convex);

    ColliderGeometry Geometry() const override;

private:
    std::vector<Vector3> m_Vertices;  // local vertex positions
    std::vector<int32_t> m_Indices;   // triangle corners
    bool m_Convex = false;            // collide as the convex hull
};

}  // namespace engine
