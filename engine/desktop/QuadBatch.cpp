/*
 * Gathers coloured, textured triangles in memory and sends them to OpenGL in one draw per run of
 * equal texture and matrix. Begin and SetTexture flush before they change what the pending
 * vertices depend on, and the adding methods only append. Init must succeed first, and the caller
 * must end with Flush or the last triangles stay undrawn. Blend and depth state are left to the
 * caller.
 */
#include "engine/desktop/QuadBatch.h"

#include <GL/glew.h>

#include <cstddef>

namespace engine {

namespace {
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// A single-channel texture samples as (r, 0, 0, 1), so multiplying by it would lose green and
// blue. Coverage scales alpha instead: 0.5 under a tint alpha of 0.8 gives 0.4.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uAlphaOnly;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    fragColor = uAlphaOnly == 1 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
}
)";
}  // namespace

QuadBatch::~QuadBatch() {
    if (m_VertexArray) glDeleteVertexArrays(1, &m_VertexArray);
    if (m_VertexBuffer) glDeleteBuffers(1, &m_VertexBuffer);
}

bool QuadBatch::Init() {
    if (!m_Program.Build("canvas", kVertex, kFragment)) return false;
    glGenVertexArrays(1, &m_VertexArray);
    glGenBuffers(1, &m_VertexBuffer);
    glBindVertexArray(m_VertexArray);
    // glVertexAttribPointer records the buffer bound at that moment, so this bind must come before
    // the attribute setup. Flush can then refill the buffer without describing it again.
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    const GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    return true;
}

void QuadBatch::Begin(const Matrix4x4& viewProjection) {
    // Pending vertices belong to the old matrix, which Flush uploads, so they are drawn before it
    // is replaced.
    Flush();
    m_ViewProjection = viewProjection;
}

void QuadBatch::SetTexture(uint32_t texture, bool alphaOnly) {
    // Quads with textures A, A, B, A end up as three draws, so grouping by texture saves calls.
    if (texture == m_Texture && alphaOnly == m_AlphaOnly) return;
    Flush();
    m_Texture = texture;
    m_AlphaOnly = alphaOnly;
}

void QuadBatch::AddQuad(const UiVertex& bl, const UiVertex& tl, const UiVertex& tr, const UiVertex& br) {
    // Two triangles share the diagonal from bl to tr, giving six vertices without an index buffer.
    m_Vertices.insert(m_Vertices.end(), {bl, tl, tr, bl, tr, br});
}

void QuadBatch::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    m_Vertices.insert(m_Vertices.end(), {a, b, c});
}

void QuadBatch::Flush() {
    if (m_Vertices.empty()) return;
    m_Program.Use();
    m_Program.Set("uViewProjection", m_ViewProjection);
    m_Program.Set("uTexture", 0);
    m_Program.Set("uAlphaOnly", m_AlphaOnly ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Vertices.size() * sizeof(UiVertex)), m_Vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_Vertices.size()));
    glBindVertexArray(0);
    // Emptied after the upload, so a second Flush draws nothing and adds no draw call.
    m_Vertices.clear();
    ++m_DrawCalls;
}

}  // namespace engine
