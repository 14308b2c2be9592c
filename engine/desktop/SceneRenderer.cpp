/*
 * Draws what one camera sees: lit meshes first, then line ribbons and round particle points. Draw
 * sets the camera and light uniforms once, then walks the renderers twice, and DrawMesh keeps
 * those that belong to the current pass. Lines and particles are collected in one shared vertex
 * list, which DrawFlat uploads, draws and empties, so each kind must be drawn before the next is
 * added. Init must succeed before Draw, with a GL context current for both.
 */
#include "engine/desktop/SceneRenderer.h"

#include <GL/glew.h>

#include <cmath>
#include <cstddef>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// Without normals the face normal comes from screen derivatives of the world position, which gives
// flat shading. uLightDirection points the way the light travels, hence the minus: light going
// straight down on an upward normal gives diffuse 1. With ambient 0.2 and light 0.5 the base
// colour is then scaled by 0.7, and the result is capped at 1.
constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
uniform vec4 uColor;
uniform int uHasNormals;
uniform vec3 uLightDirection;
uniform vec4 uLightColor;
uniform vec4 uAmbient;
uniform vec3 uEye;
out vec4 fragColor;
void main() {
    vec3 n = uHasNormals == 1 ? normalize(vNormal) : normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    // Lit on the side the camera sees, whichever way the triangles wind.
    if (dot(n, uEye - vWorld) < 0.0) n = -n;
    float diffuse = max(dot(n, -normalize(uLightDirection)), 0.0);
    vec4 base = uColor * vColor;
    vec3 lit = base.rgb * (uAmbient.rgb + uLightColor.rgb * diffuse);
    fragColor = vec4(min(lit, vec3(1.0)), base.a);
}
)";

// Point size shrinks with clip w, the view depth under a perspective projection. The lower bounds
// keep distant points at least a pixel wide and avoid a division by zero.
constexpr const char* kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in float aSize;
uniform mat4 uViewProjection;
uniform float uPointScale;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    gl_PointSize = max(1.0, uPointScale * aSize / max(gl_Position.w, 0.0001));
}
)";

// Points rasterise as squares; dropping fragments more than half a width from the centre makes
// them round.
constexpr const char* kFlatFragment = R"(#version 330 core
in vec4 vColor;
uniform int uPoints;
out vec4 fragColor;
void main() {
    if (uPoints == 1 && length(gl_PointCoord - vec2(0.5)) > 0.5) discard;
    fragColor = vColor;
}
)";

constexpr Color kNoMaterial{0.8f, 0.8f, 0.8f, 1.0f};  // meshes without a material
constexpr std::string_view kSlider = "_Slider";        // the paint blend's position

// Layer 5 tests bit 5 of the mask. A layer outside 0 to 31 has no bit and could not be shifted
// validly, so it counts as visible.
bool InCullingMask(const Component& c, const Camera& camera) {
    const int32_t layer = c.gameObject()->layer();
    return layer < 0 || layer > 31 || (camera.cullingMask() & (1 << layer)) != 0;
}

// The first material's colour: its own block over the renderer's block over the material.
Color PaintOf(const Renderer& renderer) {
    MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block, 0);
    if (block.HasProperty("_Color")) return block.GetColor("_Color");
    renderer.GetPropertyBlock(block);
    if (block.HasProperty("_Color")) return block.GetColor("_Color");
    const Material* material = renderer.sharedMaterial();
    return material ? material->color() : kNoMaterial;
}

// A paint blend material (one with a "_Slider" float) holds the old paint as its own colour and mixes it
// into the renderer's new paint: 0 shows the old, 1 the new.
Color ColorOf(const Renderer& renderer) {
    const Color paint = PaintOf(renderer);
    const Material* material = renderer.sharedMaterial();
    if (!material || !material->HasProperty(kSlider)) return paint;
    // At a slider of 0.25 the result is three quarters old paint. With no property block
    // overriding it, paint is the material's own colour, and the blend changes nothing.
    return Color::Lerp(material->color(), paint, material->GetFloat(kSlider));
}

// Decides the mesh's pass from the final colour, so a property block that lowers alpha moves an
// otherwise opaque mesh to the blended pass.
bool IsTransparent(const Renderer& renderer, Color color) {
    const Material* material = renderer.sharedMaterial();
    return color.a < 1.0f || (material && material->renderQueue() >= 3000);
}
}  // namespace

SceneRenderer::~SceneRenderer() {
    if (m_FlatArray) glDeleteVertexArrays(1, &m_FlatArray);
    if (m_FlatBuffer) glDeleteBuffers(1, &m_FlatBuffer);
}

bool SceneRenderer::Init() {
    // Both programs are built before any GL object is made, so a failure leaves no array or buffer
    // behind.
    if (!m_Lit.Build("lit", kLitVertex, kLitFragment) || !m_Flat.Build("flat", kFlatVertex, kFlatFragment))
        return false;
    glGenVertexArrays(1, &m_FlatArray);
    glGenBuffers(1, &m_FlatBuffer);
    glBindVertexArray(m_FlatArray);
    // Bound before the attribute pointers, because each of them records the current buffer in the
    // vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, m_FlatBuffer);
    const GLsizei stride = sizeof(FlatVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(FlatVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(FlatVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(FlatVertex, size)));
    glBindVertexArray(0);
    return true;
}

void SceneRenderer::Draw(const Camera& camera, const SceneLighting& lighting,
                         const std::vector<ParticleSystem*>& particles, int32_t viewportHeight) {
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Both faces are drawn, in keeping with the lit shader, which turns normals towards the eye.
    glDisable(GL_CULL_FACE);

    m_Lit.Use();
    m_Lit.Set("uViewProjection", viewProjection);
    m_Lit.Set("uLightDirection", lighting.direction);
    m_Lit.Set("uLightColor", lighting.color);
    m_Lit.Set("uAmbient", lighting.ambient);
    m_Lit.Set("uEye", camera.transform()->position());
    const auto& renderers = Renderer::All();
    // Opaque meshes fill the depth buffer first, so blended ones are hidden behind them and mix
    // with finished colours elsewhere.
    for (bool transparentPass : {false, true}) {
        if (transparentPass) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // Blended surfaces still test depth but no longer write it, so they cannot hide each
            // other. This stays in force for the lines and particles too.
            glDepthMask(GL_FALSE);
        }
        for (const Renderer* r : renderers) {
            const auto* mesh = dynamic_cast<const MeshRenderer*>(r);
            if (mesh && InCullingMask(*mesh, camera)) DrawMesh(*mesh, transparentPass);
        }
    }

    // Lines and particles blend over the scene.
    const Vector3 eye = camera.transform()->position();
    for (const Renderer* r : renderers) {
        const auto* line = dynamic_cast<const LineRenderer*>(r);
        if (line && InCullingMask(*line, camera)) AddLine(*line, eye);
    }
    // Empties the shared list before particles are added; otherwise line corners would be drawn as
    // points.
    DrawFlat(viewProjection, GL_TRIANGLES, 0.0f);
    for (const ParticleSystem* system : particles) {
        if (!InCullingMask(*system, camera)) continue;
        for (const ParticleSystem::Particle& p : system->particles()) m_FlatVertices.push_back({p.position, p.color, p.size});
    }
    // Converts a world size to pixels at w of 1. With a height of 1080 and a projection term of
    // 1.732 this is about 935, so a particle of size 1 at depth 10 covers about 94 pixels.
    const float pointScale = 0.5f * static_cast<float>(viewportHeight) * camera.projectionMatrix()(1, 1);
    DrawFlat(viewProjection, GL_POINTS, pointScale);
    // The mask also governs depth clears, so leaving it off would keep old depth in the next
    // frame.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::DrawMesh(const MeshRenderer& renderer, bool transparentPass) {
    const auto* filter = renderer.gameObject()->GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh) return;
    const Color color = ColorOf(renderer);
    // Called in both passes for each visible mesh, and this test lets it through in exactly one.
    // It runs before the mesh is fetched, so the wrong pass costs no upload.
    if (IsTransparent(renderer, color) != transparentPass) return;
    const GpuMesh* gpu = m_Meshes.Get(*mesh);
    if (!gpu) return;
    const Matrix4x4 model = renderer.transform()->localToWorldMatrix();
    m_Lit.Use();
    m_Lit.Set("uModel", model);
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
    // halves a normal's x part. The shader normalises the length.
    m_Lit.Set3x3("uNormalMatrix", model.inverse().transpose());
    m_Lit.Set("uColor", color);
    m_Lit.Set("uHasNormals", gpu->hasNormals ? 1 : 0);
    glBindVertexArray(gpu->vertexArray);
    glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++m_DrawCalls;
}

void SceneRenderer::AddLine(const LineRenderer& line, Vector3 eye) {
    std::vector<Vector3> points = line.WorldPositions();
    // Repeating the first point closes the loop with one more segment. Two points are left open,
    // since closing them would only retrace the same segment.
    if (line.loop() && points.size() > 2) points.push_back(points.front());
    if (points.size() < 2) return;
    const size_t n = points.size();
    std::vector<FlatVertex> left(n);
    std::vector<FlatVertex> right(n);
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        // Inner points take the direction between both neighbours, which smooths the bends; the
        // end points have a single neighbour and use themselves as the other.
        const Vector3 tangent = (points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0]).normalized();
        // Perpendicular to both the line and the view, so the ribbon's width faces the camera.
        // Seen end on, the cross product vanishes and up stands in for it.
        Vector3 side = Vector3::Cross(tangent, eye - points[i]).normalized();
        if (side.sqrMagnitude() < 1e-8f) side = Vector3::up();
        const Vector3 half = side * (0.5f * line.WidthAt(t));
        const Color color = Color::Lerp(line.startColor(), line.endColor(), t);
        left[i] = {points[i] - half, color, 1.0f};
        right[i] = {points[i] + half, color, 1.0f};
    }
    // Two triangles join each pair of neighbouring points, so three points give 12 vertices. They
    // are appended, which lets all visible lines share one draw.
    for (size_t i = 0; i + 1 < n; ++i)
        m_FlatVertices.insert(m_FlatVertices.end(), {left[i], right[i], right[i + 1], left[i], right[i + 1], left[i + 1]});
}

void SceneRenderer::DrawFlat(const Matrix4x4& viewProjection, uint32_t mode, float pointScale) {
    // With nothing collected, neither GL state nor the draw count changes.
    if (m_FlatVertices.empty()) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_PROGRAM_POINT_SIZE);
    m_Flat.Use();
    m_Flat.Set("uViewProjection", viewProjection);
    m_Flat.Set("uPointScale", pointScale);
    m_Flat.Set("uPoints", mode == GL_POINTS ? 1 : 0);
    glBindVertexArray(m_FlatArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_FlatBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_FlatVertices.size() * sizeof(FlatVertex)),
                 m_FlatVertices.data(), GL_STREAM_DRAW);
    glDrawArrays(mode, 0, static_cast<GLsizei>(m_FlatVertices.size()));
    glBindVertexArray(0);
    m_FlatVertices.clear();
    ++m_DrawCalls;
}

}  // namespace engine
