#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// Triangle mesh data: vertices with optional normals, uvs and colours, and triangle indices.
class Mesh : public DataAsset {
public:
    // Axis-aligned box centred on the origin: 24 vertices, 12 triangles, outward normals.
    static Mesh* CreateBox(std::string name, Vector3 size = Vector3::one());
    // Horizontal plane in x/z centred on the origin, facing up, with segments × segments quads.
    static Mesh* CreatePlane(std::string name, Vector2 size = {10, 10}, int32_t segments = 10);
    // Unit quad in x/y centred on the origin, facing -z (toward a camera looking along +z).
    static Mesh* CreateQuad(std::string name, Vector2 size = Vector2::one());
    // Closed cylinder centred on the origin with its axis along x (a wheel on its axle): `segments`
    // (3 to 256) flat sides, smooth side normals, and a cap at each end.
    static Mesh* CreateCylinder(std::string name, float radius = 0.5f, float length = 1.0f, int32_t segments = 16);

    const std::vector<Vector3>& vertices() const { return m_Vertices; }
    void SetVertices(std::vector<Vector3> vertices) {
        m_Vertices = std::move(vertices);
        ++m_Version;
    }
    const std::vector<Vector3>& normals() const { return m_Normals; }
    void SetNormals(std::vector<Vector3> normals) {
        m_Normals = std::move(normals);
        ++m_Version;
    }
    const std::vector<Vector2>& uv() const { return m_Uv; }
    void SetUv(std::vector<Vector2> uv) {
        m_Uv = std::move(uv);
        ++m_Version;
    }
    const std::vector<Color>& colors() const { return m_Colors; }
    void SetColors(std::vector<Color> colors) {
        m_Colors = std::move(colors);
        ++m_Version;
    }
    const std::vector<int32_t>& triangles() const { return m_Triangles; }
    // False (triangles unchanged) unless the count is a multiple of 3 and every index names a vertex.
    bool SetTriangles(std::vector<int32_t> triangles);
    int32_t vertexCount() const { return static_cast<int32_t>(m_Vertices.size()); }
    // Changes with every edit of the vertex data, so renderers know when to upload again.
    uint64_t version() const { return m_Version; }
    void Clear();

    // Smooth normals from the triangles (area weighted).
    void RecalculateNormals();
    // Recomputes the bounds from the vertices.
    void RecalculateBounds();
    Vector3 boundsMin() const { return m_BoundsMin; }
    Vector3 boundsMax() const { return m_BoundsMax; }

private:
    std::vector<Vector3> m_Vertices;   // positions
    std::vector<Vector3> m_Normals;    // per vertex, or empty
    std::vector<Vector2> m_Uv;         // per vertex, or empty
    std::vector<Color> m_Colors;       // per vertex, or empty
    std::vector<int32_t> m_Triangles;  // three indices per triangle
    Vector3 m_BoundsMin;               // lower corner of the vertices
    Vector3 m_BoundsMax;               // upper corner of the vertices
    uint64_t m_Version = 0;            // bumped by every edit of the data above
};

}  // namespace engine
