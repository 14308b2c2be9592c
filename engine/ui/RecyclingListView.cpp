/*
 * Shows a long list with a small pool: pool slot k holds item first + k, where first comes from
 * how far the content is scrolled. The setters, SetRowCount, ScrollToRow and LateUpdate all end in
 * Layout, which grows the pool, places the rows and calls the row callback. An unforced pass stops
 * early while the first visible row is unchanged, so the check in each LateUpdate is cheap.
 */
#include "engine/ui/RecyclingListView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

ScrollRect* RecyclingListView::scrollRect() const {
    return m_ScrollRect.Get();
}

void RecyclingListView::SetScrollRect(ScrollRect* scrollRect) {
    m_ScrollRect = scrollRect;
    Layout(true);
}

void RecyclingListView::SetRowHeight(float height) {
    // At least 1, because Layout and firstVisibleRow divide by height plus spacing.
    m_RowHeight = std::max(height, 1.0f);
    Layout(true);
}

void RecyclingListView::SetSpacing(float spacing) {
    m_Spacing = std::max(spacing, 0.0f);
    Layout(true);
}

RectTransform* RecyclingListView::Content() const {
    const ScrollRect* s = m_ScrollRect.Get();
    return s ? s->content() : nullptr;
}

float RecyclingListView::ViewHeight() const {
    const ScrollRect* s = m_ScrollRect.Get();
    const RectTransform* view = s ? s->viewport() : nullptr;
    return view ? view->rect().height : 0.0f;
}

void RecyclingListView::SetRowCount(int count) {
    m_RowCount = std::max(count, 0);
    RectTransform* content = Content();
    if (content) {
        const float step = m_RowHeight + m_Spacing;
        // The last row has no gap after it: 3 rows of 100 with spacing 10 give 3 * 110 - 10 = 320.
        const float height = m_RowCount > 0 ? static_cast<float>(m_RowCount) * step - m_Spacing : 0.0f;
        // Anchored and pivoted at the top edge, the content has y 0 at the start of the list and a
        // growing y further down; firstVisibleRow and ScrollToRow rely on this.
        content->SetAnchorMin({0.0f, 1.0f});
        content->SetAnchorMax({1.0f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({content->sizeDelta().x, height});
        // A shorter list must not stay scrolled past its end.
        const float maxScroll = std::max(height - ViewHeight(), 0.0f);
        const Vector2 at = content->anchoredPosition();
        if (at.y > maxScroll || at.y < 0.0f)
            content->SetAnchoredPosition({at.x, std::clamp(at.y, 0.0f, maxScroll)});
    }
    Layout(true);
}

void RecyclingListView::Refresh() {
    Layout(true);
}

int RecyclingListView::firstVisibleRow() const {
    const RectTransform* content = Content();
    if (!content || m_RowCount == 0) return 0;
    // Content pulled below its start has a negative y and counts as unscrolled. With a step of
    // 110, a y of 250 gives row 2.
    const float scrolled = std::max(content->anchoredPosition().y, 0.0f);
    const int first = static_cast<int>(std::floor(scrolled / (m_RowHeight + m_Spacing)));
    return std::clamp(first, 0, m_RowCount - 1);
}

void RecyclingListView::ScrollToRow(int index) {
    RectTransform* content = Content();
    if (!content || m_RowCount == 0) return;
    index = std::clamp(index, 0, m_RowCount - 1);
    const float maxScroll = std::max(content->rect().height - ViewHeight(), 0.0f);
    const float y = std::min(static_cast<float>(index) * (m_RowHeight + m_Spacing), maxScroll);
    content->SetAnchoredPosition({content->anchoredPosition().x, y});
    // Leftover velocity would otherwise carry the list away from the chosen row.
    if (ScrollRect* s = m_ScrollRect.Get()) s->StopMovement();
    Layout(false);
}

void RecyclingListView::ForEachRow(const std::function<void(GameObject& row, int index)>& visit) const {
    for (const Row& row : m_Rows)
        if (GameObject* go = row.object.Get()) visit(*go, row.index);
}

void RecyclingListView::LateUpdate() {
    Layout(false);
}

void RecyclingListView::Layout(bool force) {
    RectTransform* content = Content();
    if (!content || !m_RowTemplate) return;
    const float step = m_RowHeight + m_Spacing;
    // The extra row covers rows cut at both edges: a view of 300 with step 110 needs ceil(2.73) +
    // 1 = 4, as a scroll of 50 shows parts of rows 0 to 3.
    const int needed = std::min(m_RowCount, static_cast<int>(std::ceil(ViewHeight() / step)) + 1);
    // Entries whose object is gone are dropped first, so the loop below can use each object
    // without a null check.
    std::erase_if(m_Rows, [](const Row& r) { return !r.object; });
    while (static_cast<int>(m_Rows.size()) < needed) {
        GameObject* go = Instantiate(m_RowTemplate, content, false);
        if (!go) return;
        m_Rows.push_back({go, -1});
        // A new row must be placed and filled even if the first visible row stayed the same.
        force = true;
    }
    const int first = firstVisibleRow();
    if (!force && first == m_First) return;
    m_First = first;
    for (size_t k = 0; k < m_Rows.size(); ++k) {
        Row& row = m_Rows[k];
        GameObject* go = row.object.Get();
        const int index = first + static_cast<int>(k);
        // Slots beyond the need or the list's end are switched off but kept for reuse: with 10
        // items, first 8 and 4 slots, only the first two are used.
        const bool used = static_cast<int>(k) < needed && index < m_RowCount;
        go->SetActive(used);
        if (!used) {
            row.index = -1;
            continue;
        }
        if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) {
            rt->SetAnchorMin({0.0f, 1.0f});
            rt->SetAnchorMax({1.0f, 1.0f});
            rt->SetPivot({0.5f, 1.0f});
            rt->SetSizeDelta({0.0f, m_RowHeight});
            rt->SetAnchoredPosition({0.0f, -static_cast<float>(index) * step});
        }
        const bool changed = row.index != index;
        row.index = index;
        // A forced pass refills rows that keep their index, since the item's data may have
        // changed.
        if ((changed || force) && m_Callback) m_Callback(*go, index);
    }
}

}  // namespace engine
