#pragma once

#include <vector>

namespace engine {

class Camera;
class IRenderBackend;
class Renderer;

// Keeps the enabled cameras and renderers, and in the render phase works out which renderers an
// enabled camera sees (culling mask and view volume at the renderer's position), sending
// OnBecameVisible / OnBecameInvisible when that changes. A drawing backend reads the same lists.
class RenderSystem {
public:
    static const std::vector<Camera*>& cameras();
    static const std::vector<Renderer*>& renderers();
    // Updates visibility now (the render phase does this every frame).
    static void UpdateVisibility();
    // The drawing backend (the desktop's renderer installs itself; none headless).
    static IRenderBackend* backend();
    static void SetBackend(IRenderBackend* backend);

private:
    friend class Camera;
    friend class Renderer;
    struct State;
    static State& GetState();
    static void Add(Camera* camera);
    static void Remove(Camera* camera);
    static void Add(Renderer* renderer);
    static void Remove(Renderer* renderer);
};

}  // namespace engine
