#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Graphic;

// The enabled graphics, which raycasts test in place of walking every canvas tree, and a count of the
// changes that can give a graphic another root canvas or sorting (a canvas or scaler added, enabled,
// disabled, moved or destroyed, a sorting override switched, a graphic moved): cached canvas lookups
// are redone when it has moved on.
class GraphicRegistry {
public:
    // Enabled graphics in no particular order (raycasts sort their hits).
    static const std::vector<Graphic*>& graphics();
    static void Register(Graphic& graphic);
    static void Unregister(Graphic& graphic);

    static uint64_t canvasesVersion() { return s_CanvasesVersion; }
    static void CanvasesChanged() { ++s_CanvasesVersion; }

private:
    // Only ever grows, so a stamp taken before an engine reset never matches again.
    static inline uint64_t s_CanvasesVersion = 1;
};

}  // namespace engine
