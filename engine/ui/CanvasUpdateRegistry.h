#pragma once

namespace engine {

class Graphic;

// The per-frame UI update, run after LateUpdate (and by the event system before it raycasts): root
// canvases follow the screen, marked layouts are rebuilt, dirty graphics rebuild their meshes.
class CanvasUpdateRegistry {
public:
    static void PerformUpdate();
    static void RegisterGraphicForRebuild(Graphic* graphic);
    // Installs the frame hook; called by canvases and graphics when they are first used.
    static void EnsureHooked();
};

}  // namespace engine
