#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/IRenderBackend.h"

namespace engine {

class CanvasRenderer;
class GlTextureCache;
class GlyphAtlas;
class ParticleSystem;
class QuadBatch;
class SceneRenderer;
struct SceneLighting;

// The desktop drawing backend over the engine's render and UI state: every enabled camera (those
// drawing into render textures first, then by depth) clears and draws its view of the scene, then
// the canvases draw over the screen. Needs a current GL 3.3 context.
class GlRenderer final : public IRenderBackend {
public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False (with an error logged) when the shaders do not build. Once built, it serves the engine's
    // renders outside the frame loop.
    bool Init();
    // Draws the frame into the default framebuffer of the given pixel size.
    void Render(Vector2Int pixels);

    int64_t drawCalls() const;

    void RenderCamera(const Camera& camera) override;
    bool ReadPixels(const RenderTexture& source, std::vector<Color32>& pixels) override;

private:
    void RenderCameras();
    void DrawCamera(const Camera& camera, const SceneLighting& lighting, const std::vector<ParticleSystem*>& particles);

    std::unique_ptr<GlTextureCache> m_Textures;  // textures and render targets
    std::unique_ptr<GlyphAtlas> m_Glyphs;        // text coverage
    std::unique_ptr<QuadBatch> m_Batch;          // flat shapes
    std::unique_ptr<SceneRenderer> m_Scene;      // 3D pass
    std::unique_ptr<CanvasRenderer> m_Canvases;  // UI pass
};

}  // namespace engine
