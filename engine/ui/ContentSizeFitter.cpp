/*
 * Asks for a layout rebuild when a fit mode is set or the component is enabled; the layout
 * callbacks then measure and resize one axis each through Fit.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    m_Fit[0] = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    m_Fit[1] = mode;
    SetDirty();
}

void ContentSizeFitter::Fit(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt || m_Fit[axis] == FitMode::Unconstrained) return;
    const float size = m_Fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                                       : LayoutUtility::GetPreferredSize(*rt, axis);
    // The cast relies on Axis numbering horizontal 0 and vertical 1, the same order as m_Fit.
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

void ContentSizeFitter::SetDirty() {
    if (isActiveAndEnabled())
        LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform*>(transform()));
}

}  // namespace engine
