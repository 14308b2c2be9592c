/*
 * Recomputes the size of the object's rect each time a setter, a layout call, an enable, a parent
 * change or a dimension change asks for it. All of these end in UpdateRect, which picks the axis
 * to write from the mode. Its own writes can report a dimension change and call it again, so
 * m_Updating turns nested calls away.
 */
#include "engine/ui/AspectRatioFitter.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
    m_Mode = mode;
    UpdateRect();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    // Written so that NaN also becomes 0.001; UpdateRect divides by this value.
    m_AspectRatio = ratio > 0.001f ? ratio : 0.001f;
    UpdateRect();
}

void AspectRatioFitter::UpdateRect() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (m_Updating || !rt || !isActiveAndEnabled()) return;
    m_Updating = true;
    switch (m_Mode) {
        case AspectMode::None:
            break;
        case AspectMode::HeightControlsWidth:
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rt->rect().height * m_AspectRatio);
            break;
        case AspectMode::WidthControlsHeight:
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rt->rect().width / m_AspectRatio);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            const RectTransform* parent = rt->parentRect();
            const Vector2 parentSize = parent ? parent->rect().size() : Vector2::zero();
            rt->SetAnchorMin(Vector2::zero());
            rt->SetAnchorMax(Vector2::one());
            rt->SetAnchoredPosition(Vector2::zero());
            Vector2 delta = Vector2::zero();
            const bool widthBound = parentSize.y * m_AspectRatio < parentSize.x;
            // For a 200x100 parent and ratio 1, widthBound is true. Fitting sets delta.x to -100
            // for a 100x100 rect; enveloping sets delta.y to 100 for 200x200.
            if (widthBound ^ (m_Mode == AspectMode::FitInParent)) {
                delta.y = parentSize.x / m_AspectRatio - parentSize.y;
            } else {
                delta.x = parentSize.y * m_AspectRatio - parentSize.x;
            }
            rt->SetSizeDelta(delta);
            break;
        }
    }
    m_Updating = false;
}

}  // namespace engine
