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

struct RenderSystem::State {
    std::vector<Camera*> cameras;      // enabled cameras
    std::vector<Renderer*> renderers;  // enabled renderers
    uint64_t rendererChanges = 0;      // renderers added or removed so far
    std::vector<Renderer*> snapshot;   // the visibility pass's copy of the renderers, kept for its room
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

bool Sees(const Camera& camera, const Renderer& renderer) {
    if ((camera.cullingMask() & (1 << (renderer.gameObject()->layer() & 31))) == 0) return false;
    const Vector3 v = camera.WorldToViewportPoint(renderer.transform()->position());
    return v.z >= camera.nearClipPlane() && v.z <= camera.farClipPlane() && v.x >= 0.0f && v.x <= 1.0f &&
           v.y >= 0.0f && v.y <= 1.0f;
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
}
void RenderSystem::Remove(Camera* camera) {
    Erase(GetState().cameras, camera);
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
    // Callbacks may enable or disable renderers; walk a snapshot and, once the list has changed, skip the
    // ones gone since. The snapshot is taken out of the state while it is walked, so a nested pass makes
    // its own.
    State& state = GetState();
    std::vector<Renderer*> snapshot = std::move(state.snapshot);
    snapshot.assign(state.renderers.begin(), state.renderers.end());
    const uint64_t changes = state.rendererChanges;
    for (Renderer* renderer : snapshot) {
        const auto& live = GetState().renderers;
        if (GetState().rendererChanges != changes && std::find(live.begin(), live.end(), renderer) == live.end())
            continue;
        bool seen = false;
        for (const Camera* camera : GetState().cameras) seen = seen || Sees(*camera, *renderer);
        renderer->SetVisible(seen);
    }
    GetState().snapshot = std::move(snapshot);
}

}  // namespace engine
