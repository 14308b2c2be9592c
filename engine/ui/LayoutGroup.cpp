/*
 * Common part of the layout groups: the horizontal input pass lists the children to place, and
 * derived groups report their totals and place those children through the helpers here. Placing a
 * child also records its driven properties in the tracker. A changed setting marks the group for a
 * rebuild while it is active and enabled.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Axis.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

void LayoutGroup::SetPadding(RectOffset padding) {
    m_Padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    m_ChildAlignment = alignment;
    SetDirty();
}

// A rebuild runs this pass first, so the later ones use this list. Clearing the tracker drops
// children that have since left.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_RectChildren.clear();
    m_Tracker.Clear();
    for (Transform* child : transform()->children()) {
        auto* rt = dynamic_cast<RectTransform*>(child);
        if (rt && !LayoutUtility::IsIgnored(*rt)) m_RectChildren.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    m_TotalMin[axis] = totalMin;
    m_TotalPreferred[axis] = totalPreferred;
    m_TotalFlexible[axis] = totalFlexible;
}

// With a width of 200, left and right padding of 10 and content of 100, the surplus is 80; an
// alignment of 0.5 gives 10 + 40 = 50. Oversized content makes the surplus negative, which moves
// the start back.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + (axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
    const RectTransform* rt = rectTransform();
    const float available = rt ? ui_axis::Get(rt->rect().size(), axis) : 0.0f;
    const float surplus = available - required;
    return (axis == 0 ? m_Padding.left : m_Padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, ui_axis::Get(child.sizeDelta(), axis));
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    using P = DrivenTransformProperties;
    m_Tracker.Add(this, &child,
                  axis == 0 ? P::AnchoredPositionX | P::AnchorMinX | P::AnchorMaxX | P::SizeDeltaX
                            : P::AnchoredPositionY | P::AnchorMinY | P::AnchorMaxY | P::SizeDeltaY);
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                        size);
}

void LayoutGroup::SetDirty() {
    if (isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnDisable() {
    m_Tracker.Clear();
    // Marks the parent, since this group no longer reports sizes to it.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform()->parentRect());
}

}  // namespace engine
