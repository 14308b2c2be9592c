#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {
class RectTransform;
}

namespace core {

// Stacks registered rows of varying height downwards in one pass and sizes the content to fit them.
class VerticalSortContent : public engine::Component {
public:
    // Appends a row; rows stack in the order they were added.
    void AddChildRect(engine::RectTransform* rect);
    // Lays the active rows out again (restarting a pass still waiting); nothing while inactive.
    void SetDirty();

    engine::Ref<engine::RectTransform> m_Content;                  // gets the stacked height
    std::vector<engine::Ref<engine::RectTransform>> m_ChildRects;  // the rows, in stacking order
    engine::Vector2 m_Padding{25.0f, 25.0f};                       // x: top margin, y: bottom margin
    float m_Spacing = 10.0f;                                       // added once per row
    engine::Vector2 m_Anchor{0.5f, 1.0f};                          // pivot and anchors of every row

private:
    engine::Routine IESort();
};

}  // namespace core
