#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

// Space kept free inside a rect, in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Base of the layout groups: places the active, non-ignored child rects inside the own rect less the
// padding, aligned by childAlignment. Children are anchored to the top-left corner.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding() const { return m_Padding; }
    void SetPadding(RectOffset padding);
    TextAnchor childAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return m_TotalMin[0]; }
    float preferredWidth() const override { return m_TotalPreferred[0]; }
    float flexibleWidth() const override { return m_TotalFlexible[0]; }
    float minHeight() const override { return m_TotalMin[1]; }
    float preferredHeight() const override { return m_TotalPreferred[1]; }
    float flexibleHeight() const override { return m_TotalFlexible[1]; }

    // The children the group places, as of the last horizontal input pass.
    const std::vector<RectTransform*>& rectChildren() const { return m_RectChildren; }
    // The child properties the group sets; cleared when it is disabled.
    const DrivenRectTransformTracker& tracker() const { return m_Tracker; }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;

protected:
    RectTransform* rectTransform() const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return m_TotalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return m_TotalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return m_TotalFlexible[axis]; }
    // Where content of the given size (padding excluded) starts along an axis.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const { return AlignmentOnAxis(m_ChildAlignment, axis); }
    // Places a child `pos` from the left or top edge, keeping or setting its size.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    void SetDirty();
    // For groups that place children themselves and record what they set.
    DrivenRectTransformTracker& drivenTracker() { return m_Tracker; }

private:
    RectOffset m_Padding;                                 // kept free inside the rect
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;  // where the children sit
    std::vector<RectTransform*> m_RectChildren;           // laid-out children
    DrivenRectTransformTracker m_Tracker;                 // what the group sets on them
    float m_TotalMin[2] = {0.0f, 0.0f};                   // per axis
    float m_TotalPreferred[2] = {0.0f, 0.0f};             // per axis
    float m_TotalFlexible[2] = {0.0f, 0.0f};              // per axis
};

}  // namespace engine
