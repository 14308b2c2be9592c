/*
 * Holds the enabled graphics in one resettable list: new entries go to the back, and a removed one
 * is overwritten by the last, so removal shifts nothing but changes the order.
 */
#include "engine/ui/GraphicRegistry.h"

#include <algorithm>

#include "engine/core/ResettableState.h"

namespace engine {

namespace {
struct EnabledGraphics {
    std::vector<Graphic*> graphics;  // enabled graphics, unordered
};

std::vector<Graphic*>& Enabled() {
    return ResettableState<EnabledGraphics>().graphics;
}
}  // namespace

const std::vector<Graphic*>& GraphicRegistry::graphics() {
    return Enabled();
}

void GraphicRegistry::Register(Graphic& graphic) {
    Enabled().push_back(&graphic);
}

void GraphicRegistry::Unregister(Graphic& graphic) {
    std::vector<Graphic*>& graphics = Enabled();
    const auto it = std::find(graphics.begin(), graphics.end(), &graphic);
    // Unregistering a graphic that is not in the list does nothing.
    if (it == graphics.end()) return;
    *it = graphics.back();
    graphics.pop_back();
}

}  // namespace engine
