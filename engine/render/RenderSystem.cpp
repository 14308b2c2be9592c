#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResettableState.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// A camera as the visibility pass reads it, once per pass.
struct CameraView {
    int32_t cullingMask = 0;                // layers seen
    float nearClip = 0.0f;                  // nearest distance seen
    float farClip = 0.0f;                   // farthest distance seen
    Camera::ViewportProjection projection;  // placement and view extents
};
}  // namespace

struct RenderSystem::State {
    std::vector<Camera*> cameras;       // enabled cameras
    std::vector<Renderer*> renderers;   // enabled renderers
    uint64_t rendererChanges = 0;       // renderers added or removed so far
    uint64_t cameraChanges = 0;         // cameras added or removed so far
    std::vector<Renderer*> snapshot;    // the visibility pass's copy of the renderers, kept for its room
    std::vector<CameraView> views;      // the visibility pass's cameras, kept for their room
    IRenderBackend* backend = nullptr;  // kept across resets, like the window that owns it
};

RenderSystem::State& RenderSystem::GetState() {
    static const bool hooked = (Engine::AddPhaseHook(FramePhase::Render, [] { UpdateVisibility(); }), true);
    (void)hooked;
    return ResettableState<State>();
}

IRenderBackend* RenderSystem::backend() { return GetState().backend; }
void RenderSystem::SetBackend(IRenderBackend* backend) { GetState().backend = backend; }

namespace {
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
template <class T>
void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

void ReadViews(const std::vector<Camera*>& cameras, std::vector<CameraView>& views) {
    views.clear();
    for (const Camera* camera : cameras)
        views.push_back({.cullingMask = camera->cullingMask(),
                         .nearClip = camera->nearClipPlane(),
                         .farClip = camera->farClipPlane(),
                         .projection = camera->viewportProjection()});
}

bool Sees(const std::vector<CameraView>& views, const Renderer& renderer) {
    const int32_t layerBit = 1 << (renderer.gameObject()->layer() & 31);
    bool placed = false;  // the renderer's position is read only when a camera draws its layer
    Vector3 position;
    for (const CameraView& view : views) {
        if ((view.cullingMask & layerBit) == 0) continue;
        if (!placed) {
            position = renderer.transform()->position();
            placed = true;
        }
        const Vector3 v = view.projection.WorldToViewportPoint(position);
        if (v.z >= view.nearClip && v.z <= view.farClip && v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f &&
            v.y <= 1.0f)
            return true;
    }
    return false;
}
}  // namespace

const std::vector<Camera*>& RenderSystem::cameras() {
    return GetState().cameras;
}
const std::vector<Renderer*>& RenderSystem::renderers() {
    return GetState().renderers;
}

void RenderSystem::Add(Camera* camera) {
    AddOnce(GetState().cameras, camera);
    ++GetState().cameraChanges;
}
void RenderSystem::Remove(Camera* camera) {
    Erase(GetState().cameras, camera);
    ++GetState().cameraChanges;
}
void RenderSystem::Add(Renderer* renderer) {
    AddOnce(GetState().renderers, renderer);
    ++GetState().rendererChanges;
}
void RenderSystem::Remove(Renderer* renderer) {
    Erase(GetState().renderers, renderer);
    ++GetState().rendererChanges;
}

void RenderSystem::UpdateVisibility() {
    // Callbacks may enable or disable renderers and cameras; walk a snapshot and, once the list has
    // changed, skip the renderers gone since; read the cameras again when theirs has. The snapshot and the
    // views are taken out of the state while they are used, so a nested pass makes its own.
    State& state = GetState();
    std::vector<Renderer*> snapshot = std::move(state.snapshot);
    snapshot.assign(state.renderers.begin(), state.renderers.end());
    std::vector<CameraView> views = std::move(state.views);
    ReadViews(state.cameras, views);
    const uint64_t changes = state.rendererChanges;
    uint64_t cameraChanges = state.cameraChanges;
    for (Renderer* renderer : snapshot) {
        const State& now = GetState();
        if (now.rendererChanges != changes &&
            std::find(now.renderers.begin(), now.renderers.end(), renderer) == now.renderers.end())
            continue;
        if (now.cameraChanges != cameraChanges) {
            ReadViews(now.cameras, views);
            cameraChanges = now.cameraChanges;
        }
        renderer->SetVisible(Sees(views, *renderer));
    }
    GetState().snapshot = std::move(snapshot);
    GetState().views = std::move(views);
}

}  // namespace engine
