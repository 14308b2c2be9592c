#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places children one after another along one axis. Controlled sizes go from minimum towards
// preferred as space allows, and flexible children share what is left.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return m_Spacing; }
    void SetSpacing(float spacing);
    bool childForceExpandWidth() const { return m_ForceExpand[0]; }
    void SetChildForceExpandWidth(bool value);
    bool childForceExpandHeight() const { return m_ForceExpand[1]; }
    void SetChildForceExpandHeight(bool value);
    bool childControlWidth() const { return m_ControlSize[0]; }
    void SetChildControlWidth(bool value);
    bool childControlHeight() const { return m_ControlSize[1]; }
    void SetChildControlHeight(bool value);
    bool reverseArrangement() const { return m_Reverse; }
    void SetReverseArrangement(bool value);

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min;        // minimum size
        float preferred;  // preferred size
        float flexible;   // flexible share
    };
    ChildSizes GetChildSizes(const RectTransform& child, int axis) const;

    float m_Spacing = 0.0f;                // between children
    bool m_ForceExpand[2] = {true, true};  // children take at least a flexible share of 1
    bool m_ControlSize[2] = {true, true};  // the group sets the children's sizes
    bool m_Reverse = false;                // last child first
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace engine
