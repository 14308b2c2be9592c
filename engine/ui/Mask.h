#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

// Clips its children to the graphic on the same object; pointers outside it miss the children.
class Mask : public Component, public ICanvasRaycastFilter {
public:
    // Whether the masking graphic itself is drawn.
    bool showMaskGraphic() const { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool value) { m_ShowMaskGraphic = value; }

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

private:
    bool m_ShowMaskGraphic = true;  // draw the mask's own graphic
};

}  // namespace engine
