/*
 * Places each row below the heights and gaps of the rows before it, then gives the content the
 * total height. Adding a row moves nothing by itself; SetDirty has to follow.
 */
#include "core/Layout/VerticalSortContent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace core {

void VerticalSortContent::AddChildRect(engine::RectTransform* rect) {
    m_ChildRects.emplace_back(rect);
}

void VerticalSortContent::SetDirty() {
    if (!gameObject()->activeInHierarchy()) return;
    StopAllCoroutines();
    StartCoroutine(IESort());
}

engine::Routine VerticalSortContent::IESort() {
    float y = m_Padding.x;
    int rows = 0;
    for (const engine::Ref<engine::RectTransform>& ref : m_ChildRects) {
        engine::RectTransform* row = ref.Get();
        // Skipped rows add neither height nor gap, so the rows after them close up.
        if (!row || !row->gameObject()->activeSelf()) continue;
        row->SetPivot(m_Anchor);
        row->SetAnchorMin(m_Anchor);
        row->SetAnchorMax(m_Anchor);
        // With the default padding and spacing, rows 100 and 50 high land at -25 and -135, and the
        // content becomes 175 + 25 + 20 = 220 high, one gap after the last row included.
        row->SetAnchoredPosition({0.0f, -(y + m_Spacing * static_cast<float>(rows))});
        ++rows;
        y += row->sizeDelta().y;
    }
    if (engine::RectTransform* content = m_Content.Get())
        content->SetSizeDelta({0.0f, y + m_Padding.y + m_Spacing * static_cast<float>(rows)});
    co_await engine::WaitForEndOfFrame();
}

}  // namespace core
