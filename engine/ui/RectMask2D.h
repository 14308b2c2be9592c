#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

// Clips its children to its own rect, shrunk by a padding; pointers outside it miss the children.
class RectMask2D : public Component, public ICanvasRaycastFilter {
public:
    // Insets from the left, bottom, right and top edges (negative values grow the clip rect).
    Vector4 padding() const { return m_Padding; }
    void SetPadding(Vector4 padding) { m_Padding = padding; }
    // The clip rect in local space.
    Rect clipRect() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

private:
    Vector4 m_Padding;  // left, bottom, right, top
};

}  // namespace engine
