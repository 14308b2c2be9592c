/*
 * Insets the rect by the padding and accepts pointers inside the result, compared in local space.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Rect RectMask2D::clipRect() const {
    const auto* rt = dynamic_cast<const RectTransform*>(transform());
    if (!rt) return {};
    const Rect r = rt->rect();
    // A rect from -50 to 50 on x with 10 on the left and 20 on the right gives -40 to 30.
    return Rect::MinMaxRect(r.xMin() + m_Padding.x, r.yMin() + m_Padding.y, r.xMax() - m_Padding.z,
                            r.yMax() - m_Padding.w);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    const auto* rt = dynamic_cast<const RectTransform*>(transform());
    if (!rt) return true;
    const auto local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, eventCamera);
    return local && clipRect().Contains(*local);
}

}  // namespace engine
