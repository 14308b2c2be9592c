/*
 * Lays children out in a line, with one pair of routines serving both directions and both axes.
 * The calculate pass combines the children's sizes into group totals: a sum along the line, the
 * largest child across it. The set pass compares those totals with the group's real size to choose
 * each child's slot, so it must follow the calculate pass for the same axis. Both passes read
 * child sizes through the same helper, which keeps totals and slots in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/Axis.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    m_Spacing = spacing;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool value) {
    m_ForceExpand[0] = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool value) {
    m_ForceExpand[1] = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool value) {
    m_ControlSize[0] = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool value) {
    m_ControlSize[1] = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetReverseArrangement(bool value) {
    m_Reverse = value;
    SetDirty();
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform& child, int axis) const {
    ChildSizes s{};
    // A child whose size the group does not control counts with its present size as both minimum
    // and preferred, so its slot never shrinks below that.
    if (!m_ControlSize[axis]) {
        s.min = ui_axis::Get(child.sizeDelta(), axis);
        s.preferred = s.min;
        s.flexible = 0.0f;
    } else {
        const LayoutSizes sizes = LayoutUtility::GetSizes(child, axis);
        s.min = sizes.min;
        s.preferred = sizes.preferred;
        s.flexible = sizes.flexible;
    }
    // Applies to uncontrolled children too: their slot grows while they keep their own size.
    if (m_ForceExpand[axis]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = axis == 0 ? padding().horizontal() : padding().vertical();
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True when the axis runs across the line: x for a vertical group, y for a horizontal one.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    for (const RectTransform* child : rectChildren()) {
        const ChildSizes s = GetChildSizes(*child, axis);
        if (alongOtherAxis) {
            totalMin = std::max(s.min + combinedPadding, totalMin);
            totalPreferred = std::max(s.preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + m_Spacing;
            totalPreferred += s.preferred + m_Spacing;
            totalFlexible += s.flexible;
        }
    }
    // The loop added a spacing after each child, the last included: three of 50 with spacing 10
    // give 180, less 10 is 170. An empty group had none added, so none is taken off.
    if (!alongOtherAxis && !rectChildren().empty()) {
        totalMin -= m_Spacing;
        totalPreferred -= m_Spacing;
    }
    // A child may report a preferred size below its minimum, and the set pass divides by the
    // difference of these totals.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* self = rectTransform();
    const float size = ui_axis::Get(self->rect().size(), axis);
    const bool controlSize = m_ControlSize[axis];
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = rectChildren();
    const size_t count = children.size();
    auto childAt = [&](size_t i) { return children[m_Reverse ? count - 1 - i : i]; };

    if (alongOtherAxis) {
        const float innerSize = size - (axis == 0 ? padding().horizontal() : padding().vertical());
        for (size_t i = 0; i < count; ++i) {
            RectTransform* child = childAt(i);
            const ChildSizes s = GetChildSizes(*child, axis);
            // Across the line each child is fitted alone. With size 200, padding 20, minimum 50
            // and preferred 120, a child gets 120, or the inner 180 if flexible. It never gets
            // less than its minimum, even when that overflows.
            const float required =
                std::clamp(innerSize, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
            const float startOffset = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, startOffset, required);
            } else {
                // The child keeps its size and is aligned inside the slot: 50 in a slot of 150 at
                // alignment 0.5 moves by 50.
                const float offsetInCell =
                    (required - ui_axis::Get(child->sizeDelta(), axis)) * alignmentOnAxis;
                SetChildAlongAxis(*child, axis, startOffset + offsetInCell);
            }
        }
        return;
    }

    float pos = axis == 0 ? padding().left : padding().top;
    float itemFlexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        // Space beyond the preferred total either shifts the whole line by the alignment, when no
        // child is flexible, or is shared by flexible weight: 100 left over for weights 1 and 3
        // gives 25 and 75.
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            // The preferred total includes padding, which is taken off here to pass the size of
            // the content alone.
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                           (axis == 0 ? padding().horizontal() : padding().vertical()));
        } else if (GetTotalFlexibleSize(axis) > 0.0f) {
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0.0f;
    // How far children grow from minimum to preferred: size 150 between totals 100 and 200 gives
    // 0.5, so a child of 40 to 80 gets 60. Equal totals would divide by zero, so the factor stays
    // 0.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (size_t i = 0; i < count; ++i) {
        RectTransform* child = childAt(i);
        const ChildSizes s = GetChildSizes(*child, axis);
        float childSize = s.min + (s.preferred - s.min) * minMaxLerp;
        childSize += s.flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - ui_axis::Get(child->sizeDelta(), axis)) * alignmentOnAxis;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children stay in
        // their slots.
        pos += childSize + m_Spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

}  // namespace engine
