#pragma once

#include <cstdint>
#include <vector>

#include "engine/desktop/GlProgram.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// One textured, coloured vertex of a flat shape.
struct UiVertex {
    Vector3 position;  // canvas world space
    Vector2 uv;        // texture coordinates
    Color color;       // tint, alpha included
};

// Collects flat triangles that share a texture and draws them in one call. Canvas graphics and
// glyphs go through it; a texture change draws what is collected first.
class QuadBatch {
public:
    QuadBatch() = default;
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    bool Init();
    // Starts a run of drawing with a view-projection (draws anything still collected first).
    void Begin(const Matrix4x4& viewProjection);
    // alphaOnly: the texture holds coverage in its red channel (glyphs).
    void SetTexture(uint32_t texture, bool alphaOnly);
    // Corners bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const UiVertex& bl, const UiVertex& tl, const UiVertex& tr, const UiVertex& br);
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
    void Flush();

    int64_t drawCalls() const { return m_DrawCalls; }

private:
    GlProgram m_Program;              // textured, tinted
    uint32_t m_VertexArray = 0;       // VAO
    uint32_t m_VertexBuffer = 0;      // streamed vertices
    std::vector<UiVertex> m_Vertices; // collected triangles
    uint32_t m_Texture = 0;           // texture of the collected triangles
    bool m_AlphaOnly = false;         // its kind
    Matrix4x4 m_ViewProjection = Matrix4x4::identity();  // of the current run
    int64_t m_DrawCalls = 0;          // draws issued
};

}  // namespace engine
