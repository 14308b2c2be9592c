/*
 * Draws a frame by running the cameras through the scene pass and then the canvases on top. Render
 * drives the frame loop, while RenderCamera and ReadPixels serve requests from the engine at other
 * times; both camera paths meet in DrawCamera. Init must succeed before drawing, since it builds
 * the shaders and registers this object as the backend. The texture cache is shared by the
 * cameras' render targets and the canvases, and its unused entries are dropped at the end of
 * Render.
 */
#include "engine/desktop/GlRenderer.h"

#include <GL/glew.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/desktop/CanvasRenderer.h"
#include "engine/desktop/GlTextureCache.h"
#include "engine/desktop/GlyphAtlas.h"
#include "engine/desktop/QuadBatch.h"
#include "engine/desktop/SceneRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {
constexpr Color kSky{0.45f, 0.6f, 0.8f, 1.0f};  // clear colour of a skybox camera without a sky material

// Takes the first active directional light found and ignores the rest. With none, direction and
// colour keep the defaults of SceneLighting.
SceneLighting CurrentLighting() {
    SceneLighting lighting;
    const Color ambient = RenderSettings::ambientLight() * RenderSettings::ambientIntensity();
    // Scaling by the intensity also scales alpha, so alpha is put back to 1.
    lighting.ambient = {ambient.r, ambient.g, ambient.b, 1.0f};
    for (const Light* light : GameObject::FindObjectsOfType<Light>()) {
        if (!light->isActiveAndEnabled() || light->type() != LightType::Directional) continue;
        lighting.direction = light->transform()->forward();
        lighting.color = light->color() * light->intensity();
        break;
    }
    return lighting;
}

// The first match wins: the sky material's _Tint, then its _Color, then kSky.
Color SkyColor() {
    const Material* sky = RenderSettings::skybox();
    if (sky && sky->HasProperty("_Tint")) return sky->GetColor("_Tint");
    if (sky && sky->HasProperty("_Color")) return sky->color();
    return kSky;
}

// Clears only inside the scissor rectangle, which DrawCamera sets beforehand; without it one
// camera would wipe the whole target.
void Clear(const Camera& camera) {
    GLbitfield bits = 0;
    switch (camera.clearFlags()) {
        case CameraClearFlags::Skybox: {
            const Color c = SkyColor();
            glClearColor(c.r, c.g, c.b, 1.0f);
            bits = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
            break;
        }
        case CameraClearFlags::SolidColor: {
            const Color c = camera.backgroundColor();
            glClearColor(c.r, c.g, c.b, c.a);
            bits = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
            break;
        }
        case CameraClearFlags::Depth: bits = GL_DEPTH_BUFFER_BIT; break;
        case CameraClearFlags::Nothing: break;
    }
    if (bits) {
        // glClear leaves depth untouched while depth writes are off, and an earlier draw may have
        // turned them off.
        glDepthMask(GL_TRUE);
        glClear(bits);
    }
}
}  // namespace

// The canvas renderer is built from the batch, textures and glyphs, so it has to stay declared
// after them: members are constructed in declaration order and destroyed in reverse.
GlRenderer::GlRenderer()
    : m_Textures(std::make_unique<GlTextureCache>()),
      m_Glyphs(std::make_unique<GlyphAtlas>()),
      m_Batch(std::make_unique<QuadBatch>()),
      m_Scene(std::make_unique<SceneRenderer>()),
      m_Canvases(std::make_unique<CanvasRenderer>(*m_Batch, *m_Textures, *m_Glyphs)) {}

GlRenderer::~GlRenderer() {
    // Another renderer may have registered since, and its registration must stay.
    if (RenderSystem::backend() == this) RenderSystem::SetBackend(nullptr);
}

bool GlRenderer::Init() {
    if (!m_Batch->Init() || !m_Scene->Init()) return false;
    // Registered only once both shader sets are built, so the engine never gets a backend that
    // failed to start.
    RenderSystem::SetBackend(this);
    return true;
}

int64_t GlRenderer::drawCalls() const { return m_Batch->drawCalls() + m_Scene->drawCalls(); }

void GlRenderer::Render(Vector2Int pixels) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, pixels.x, pixels.y);
    // A leftover scissor rectangle or write mask would limit the clear. Clearing everything leaves
    // black where no camera draws.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    RenderCameras();
    // The cameras leave their own framebuffer and viewport behind, so the canvases need the full
    // screen set again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, pixels.x, pixels.y);
    m_Canvases->Draw(pixels);
    // Must come after the canvases, whose textures would otherwise not yet be marked as used.
    m_Scene->EndFrame();
    m_Textures->EndFrame();
}

void GlRenderer::RenderCameras() {
    std::vector<Camera*> cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        const bool ta = a->targetTexture() != nullptr;
        const bool tb = b->targetTexture() != nullptr;
        // With A (screen, depth 1), B (texture, depth 5) and C (screen, depth 0) the order is B,
        // C, A. Textures are thus filled before screen cameras sample them, and equal depths keep
        // their listed order.
        return ta != tb ? ta : a->depth() < b->depth();
    });
    if (cameras.empty()) return;
    const SceneLighting lighting = CurrentLighting();
    const std::vector<ParticleSystem*> particles = GameObject::FindObjectsOfType<ParticleSystem>();
    for (const Camera* camera : cameras) DrawCamera(*camera, lighting, particles);
}

void GlRenderer::DrawCamera(const Camera& camera, const SceneLighting& lighting,
                            const std::vector<ParticleSystem*>& particles) {
    const RenderTexture* target = camera.targetTexture();
    GLuint framebuffer = 0;
    if (target) {
        framebuffer = m_Textures->Framebuffer(*target);
        // Going on with 0 would draw this camera onto the screen instead.
        if (framebuffer == 0) return;
    }
    const Rect r = camera.pixelRect();
    const auto x = static_cast<GLint>(r.x);
    const auto y = static_cast<GLint>(r.y);
    const auto w = static_cast<GLsizei>(r.width);
    const auto h = static_cast<GLsizei>(r.height);
    if (w <= 0 || h <= 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    Clear(camera);
    m_Scene->Draw(camera, lighting, particles, h);
    glDisable(GL_SCISSOR_TEST);
}

// May be called in the middle of other drawing, so the framebuffer and viewport are saved and put
// back around the camera. Lighting and particles are gathered afresh for each call.
void GlRenderer::RenderCamera(const Camera& camera) {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    DrawCamera(camera, CurrentLighting(), GameObject::FindObjectsOfType<ParticleSystem>());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

bool GlRenderer::ReadPixels(const RenderTexture& source, std::vector<Color32>& pixels) {
    const GLuint framebuffer = m_Textures->Framebuffer(source);
    if (framebuffer == 0) return false;
    // Sized before the read because GL writes width * height pixels straight into this storage. On
    // failure the caller's vector is left as it was.
    pixels.resize(static_cast<size_t>(source.width()) * static_cast<size_t>(source.height()));
    GLint bound = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL returns the bottom row first.
    glReadPixels(0, 0, source.width(), source.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(bound));
    return true;
}

}  // namespace engine
