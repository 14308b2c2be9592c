#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace engine {

class GameObject;
class ScrollRect;
class RectTransform;

// A vertical list of many rows that builds only the rows in view: the content is sized for every
// row, a small pool of row objects is moved to the visible positions and filled by index.
class RecyclingListView : public Component {
public:
    // Fills a row object with the item at an index.
    using RowCallback = std::function<void(GameObject& row, int index)>;

    ScrollRect* scrollRect() const;
    void SetScrollRect(ScrollRect* scrollRect);
    const Prefab& rowTemplate() const { return m_RowTemplate; }
    void SetRowTemplate(Prefab prefab) { m_RowTemplate = std::move(prefab); }
    float rowHeight() const { return m_RowHeight; }
    void SetRowHeight(float height);
    float spacing() const { return m_Spacing; }
    void SetSpacing(float spacing);
    void SetRowCallback(RowCallback callback) { m_Callback = std::move(callback); }

    int rowCount() const { return m_RowCount; }
    // Sizes the content for the rows and refills the visible ones.
    void SetRowCount(int count);
    // Fills every visible row again.
    void Refresh();
    // Scrolls so the row is at the top (as far as the content allows).
    void ScrollToRow(int index);
    // Every row object with the index it shows (-1 for a pooled row not in use).
    void ForEachRow(const std::function<void(GameObject& row, int index)>& visit) const;
    // The index of the first row in view.
    int firstVisibleRow() const;

    void LateUpdate() override;

private:
    RectTransform* Content() const;
    float ViewHeight() const;
    void Layout(bool force);

    Ref<ScrollRect> m_ScrollRect;  // scrolls the content
    Prefab m_RowTemplate;          // builds one row
    float m_RowHeight = 100.0f;    // canvas units
    float m_Spacing = 0.0f;        // between rows
    RowCallback m_Callback;        // fills a row
    int m_RowCount = 0;            // items in the list
    struct Row {
        Ref<GameObject> object;  // pooled row
        int index = -1;          // item shown, -1 when unused
    };
    std::vector<Row> m_Rows;  // the pool
    int m_First = -1;         // first index laid out
};

}  // namespace engine
