/*
 * Collects graphics that asked for a rebuild and serves them in one batch per PerformUpdate, which
 * a hook runs in the AfterLate phase. Canvases come first and layouts second, so that meshes are
 * built from settled scales and rects.
 */
#include "engine/ui/CanvasUpdateRegistry.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ResettableState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

namespace {
struct RegistryState {
    std::vector<Ref<Graphic>> graphics;  // waiting for a rebuild
    std::vector<Ref<Graphic>> working;   // the batch being rebuilt (kept for its capacity)
    bool updating = false;               // inside PerformUpdate
};

RegistryState& State() {
    return ResettableState<RegistryState>();
}
}  // namespace

void CanvasUpdateRegistry::EnsureHooked() {
    static const bool hooked = [] {
        Engine::AddPhaseHook(FramePhase::AfterLate, [] { CanvasUpdateRegistry::PerformUpdate(); });
        return true;
    }();
    (void)hooked;
}

void CanvasUpdateRegistry::RegisterGraphicForRebuild(Graphic* graphic) {
    EnsureHooked();
    if (graphic) State().graphics.emplace_back(graphic);
}

void CanvasUpdateRegistry::PerformUpdate() {
    RegistryState& s = State();
    if (s.updating) return;
    s.updating = true;
    Canvas::UpdateRootCanvases();
    LayoutRebuilder::RebuildPending();
    // The swap leaves the queue empty, so a graphic that registers during a rebuild waits for the
    // next pass and can't invalidate the loop below.
    s.working.swap(s.graphics);
    for (const Ref<Graphic>& g : s.working)
        if (Graphic* graphic = g.Get()) graphic->Rebuild();
    s.working.clear();
    s.updating = false;
}

}  // namespace engine
