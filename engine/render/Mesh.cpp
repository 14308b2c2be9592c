/*
 * Holds triangle mesh data and builds ready-made shapes: box, plane, quad and cylinder. Each
 * builder creates its mesh through AssetDatabase::Create, fills local arrays, then hands them to
 * the setters and recalculates the bounds. Vertices have to be set before triangles, because the
 * index check compares against the current vertex count. Triangles wind so that the cross product
 * of their first two edges points outward, which RecalculateNormals also relies on.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/AssetDatabase.h"

namespace engine {

bool Mesh::SetTriangles(std::vector<int32_t> triangles) {
    if (triangles.size() % 3 != 0) return false;
    // The whole list is checked before anything is stored, so a rejected list leaves the old
    // triangles and the version as they were. An empty list passes.
    for (int32_t index : triangles)
        if (index < 0 || index >= vertexCount()) return false;
    m_Triangles = std::move(triangles);
    ++m_Version;
    return true;
}

void Mesh::Clear() {
    m_Vertices.clear();
    m_Normals.clear();
    m_Uv.clear();
    m_Colors.clear();
    m_Triangles.clear();
    ++m_Version;
    m_BoundsMin = m_BoundsMax = Vector3::zero();
}

// Sums face normals per vertex, then normalises. The cross product is left at its full length,
// twice the triangle's area, which is what gives larger triangles more weight. The stored indices
// are used unchecked here, so they must still fit the current vertices.
void Mesh::RecalculateNormals() {
    m_Normals.assign(m_Vertices.size(), Vector3::zero());
    for (size_t i = 0; i + 2 < m_Triangles.size(); i += 3) {
        const auto a = static_cast<size_t>(m_Triangles[i]);
        const auto b = static_cast<size_t>(m_Triangles[i + 1]);
        const auto c = static_cast<size_t>(m_Triangles[i + 2]);
        // Clockwise winding faces the viewer, as in the engine's left-handed space.
        const Vector3 n = Vector3::Cross(m_Vertices[b] - m_Vertices[a], m_Vertices[c] - m_Vertices[a]);
        m_Normals[a] += n;
        m_Normals[b] += n;
        m_Normals[c] += n;
    }
    for (Vector3& n : m_Normals) n = n.normalized();
    ++m_Version;
}

void Mesh::RecalculateBounds() {
    if (m_Vertices.empty()) {
        m_BoundsMin = m_BoundsMax = Vector3::zero();
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
    // lies away from it.
    m_BoundsMin = m_BoundsMax = m_Vertices.front();
    for (const Vector3& v : m_Vertices) {
        m_BoundsMin = Vector3::Min(m_BoundsMin, v);
        m_BoundsMax = Vector3::Max(m_BoundsMax, v);
    }
}

Mesh* Mesh::CreateBox(std::string name, Vector3 size) {
    Mesh* mesh = AssetDatabase::Create<Mesh>(std::move(name));
    const Vector3 h = size * 0.5f;
    // Each face: normal, and the two in-plane axes (right, up) seen from outside.
    const Vector3 faces[6][3] = {
        {Vector3::forward(), Vector3::left(), Vector3::up()},
        {Vector3::back(), Vector3::right(), Vector3::up()},
        {Vector3::right(), Vector3::forward(), Vector3::up()},
        {Vector3::left(), Vector3::back(), Vector3::up()},
        {Vector3::up(), Vector3::right(), Vector3::forward()},
        {Vector3::down(), Vector3::right(), Vector3::back()},
    };
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int32_t> triangles;
    // Each face gets its own 4 vertices, because a corner shared by three faces needs three
    // different normals.
    for (const auto& face : faces) {
        const auto base = static_cast<int32_t>(vertices.size());
        const Vector3 n = face[0], r = face[1], u = face[2];
        for (const Vector2 corner : {Vector2{-1, -1}, Vector2{-1, 1}, Vector2{1, 1}, Vector2{1, -1}}) {
            // Components of p are -1 or 1, so scaling by the half size gives the corner. For size
            // (2, 4, 6), corner (-1, -1) of the forward face has p = (1, -1, 1) and becomes (1,
            // -2, 3).
            const Vector3 p = n + r * corner.x + u * corner.y;
            vertices.push_back(Vector3::Scale(p, h));
            normals.push_back(n);
            uv.push_back({(corner.x + 1) * 0.5f, (corner.y + 1) * 0.5f});
        }
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

Mesh* Mesh::CreatePlane(std::string name, Vector2 size, int32_t segments) {
    Mesh* mesh = AssetDatabase::Create<Mesh>(std::move(name));
    // At least 1 segment avoids dividing by zero below; the upper limit caps the grid at 1001 ×
    // 1001 vertices.
    const int32_t n = std::clamp(segments, 1, 1000);
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int32_t> triangles;
    for (int32_t z = 0; z <= n; ++z) {
        for (int32_t x = 0; x <= n; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(n);
            const float v = static_cast<float>(z) / static_cast<float>(n);
            vertices.push_back({(u - 0.5f) * size.x, 0.0f, (v - 0.5f) * size.y});
            normals.push_back(Vector3::up());
            uv.push_back({u, v});
        }
    }
    for (int32_t z = 0; z < n; ++z) {
        for (int32_t x = 0; x < n; ++x) {
            // Rows hold n + 1 vertices, so i + n + 1 is the neighbour one row further in z. With n
            // = 10, x = 2, z = 1, i is 13 and the quad becomes (13, 24, 25) and (13, 25, 14).
            const int32_t i = z * (n + 1) + x;
            triangles.insert(triangles.end(), {i, i + n + 1, i + n + 2, i, i + n + 2, i + 1});
        }
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

Mesh* Mesh::CreateQuad(std::string name, Vector2 size) {
    Mesh* mesh = AssetDatabase::Create<Mesh>(std::move(name));
    const Vector2 h = size * 0.5f;
    mesh->SetVertices({{-h.x, -h.y, 0}, {-h.x, h.y, 0}, {h.x, h.y, 0}, {h.x, -h.y, 0}});
    mesh->SetNormals(std::vector<Vector3>(4, Vector3::back()));
    mesh->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // Going bottom-left, top-left, top-right makes the edge cross product point along -z, matching
    // the normals set above.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateBounds();
    return mesh;
}

Mesh* Mesh::CreateCylinder(std::string name, float radius, float length, int32_t segments) {
    Mesh* mesh = AssetDatabase::Create<Mesh>(std::move(name));
    // Fewer than 3 segments could not enclose a volume, so smaller values are raised to 3.
    const int32_t n = std::clamp(segments, 3, 256);
    const float half = length * 0.5f;
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int32_t> triangles;
    const auto around = [n](int32_t k) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(n);
        return Vector2{std::cos(angle), std::sin(angle)};
    };
    // Side: two rings with a repeated seam vertex so the uvs wrap once.
    for (const float x : {-half, half}) {
        // k runs to n inclusive: the last vertex repeats the position of the first but carries u =
        // 1 instead of 0.
        for (int32_t k = 0; k <= n; ++k) {
            const Vector2 c = around(k);
            vertices.push_back({x, radius * c.x, radius * c.y});
            normals.push_back({0, c.x, c.y});
            uv.push_back({static_cast<float>(k) / static_cast<float>(n), x < 0 ? 0.0f : 1.0f});
        }
    }
    for (int32_t k = 0; k < n; ++k) {
        // a and b lie on the -half ring, d and c opposite them on the other, which starts at index
        // n + 1. With n = 16 and k = 3 they are a = 3, b = 4, c = 21, d = 20.
        const int32_t a = k, b = k + 1, c = n + 2 + k, d = n + 1 + k;
        triangles.insert(triangles.end(), {a, b, d, b, c, d});
    }
    // Caps: a centre and a ring each, facing out along the axis.
    for (const float x : {-half, half}) {
        const Vector3 normal{x < 0 ? -1.0f : 1.0f, 0, 0};
        const auto centre = static_cast<int32_t>(vertices.size());
        vertices.push_back({x, 0, 0});
        normals.push_back(normal);
        uv.push_back({0.5f, 0.5f});
        for (int32_t k = 0; k < n; ++k) {
            const Vector2 c = around(k);
            vertices.push_back({x, radius * c.x, radius * c.y});
            normals.push_back(normal);
            uv.push_back({0.5f + 0.5f * c.x, 0.5f + 0.5f * c.y});
        }
        for (int32_t k = 0; k < n; ++k) {
            // The modulo closes the ring without a repeated vertex: with n = 16 and k = 15, q
            // returns to centre + 1. The cap at negative x swaps p and q, since the same turning
            // order would face it inward.
            const int32_t p = centre + 1 + k, q = centre + 1 + (k + 1) % n;
            if (x < 0)
                triangles.insert(triangles.end(), {centre, q, p});
            else
                triangles.insert(triangles.end(), {centre, p, q});
        }
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace engine
