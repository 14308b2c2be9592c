#pragma once

#include <cstdint>
#include <vector>

#include "engine/desktop/GlMeshCache.h"
#include "engine/desktop/GlProgram.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;

// What lights the scene this frame.
struct SceneLighting {
    Vector3 direction{-0.3f, -1.0f, -0.5f};  // where the main light shines to (world)
    Color color = Color::white();            // its colour times intensity
    Color ambient{0.2f, 0.2f, 0.2f, 1.0f};   // ambient light
};

// Draws one camera's view of the 3D scene into the bound framebuffer: mesh renderers lit by one
// directional light plus ambient (flat normals where a mesh has none), line renderers as ribbons
// facing the camera, particle systems as round points. Opaque first, then see-through ones.
class SceneRenderer {
public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool Init();
    // viewportHeight: pixels, for the size of particle points.
    void Draw(const Camera& camera, const SceneLighting& lighting, const std::vector<ParticleSystem*>& particles,
              int32_t viewportHeight);
    void EndFrame() { m_Meshes.EndFrame(); }

    int64_t drawCalls() const { return m_DrawCalls; }

private:
    struct FlatVertex {
        Vector3 position;   // world
        Color color;        // colour
        float size = 1.0f;  // point size in world units
    };
    void DrawMesh(const MeshRenderer& renderer, bool transparentPass);
    void AddLine(const LineRenderer& line, Vector3 cameraPosition);
    void DrawFlat(const Matrix4x4& viewProjection, uint32_t mode, float pointScale);

    GlProgram m_Lit;                       // lit meshes
    GlProgram m_Flat;                      // lines and points
    GlMeshCache m_Meshes;                  // uploaded meshes
    uint32_t m_FlatArray = 0;              // VAO of streamed flat vertices
    uint32_t m_FlatBuffer = 0;             // their VBO
    std::vector<FlatVertex> m_FlatVertices;  // collected lines or points
    int64_t m_DrawCalls = 0;               // draws issued
};

}  // namespace engine
