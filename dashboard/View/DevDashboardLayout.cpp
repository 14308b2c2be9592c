/*
 * Walks the children in sibling order, places the active ones that have a rectangle below one
 * another, then fits its own height to them; it has to run again after a child is added, hidden or
 * moved.
 */
#include "dashboard/View/DevDashboardLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace dashboard {

void DevDashboardLayout::UpdateContent() {
    if (!active) return;
    float top = m_Padding.x;
    int placed = 0;
    engine::Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i) {
        engine::GameObject* child = own->GetChild(i)->gameObject();
        auto* rect = child->GetComponent<engine::RectTransform>();
        if (!child->activeSelf() || !rect) continue;
        rect->SetAnchorMin({0.0f, 1.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        // With padding 25 and spacing 10, two children 100 high go to -25 and -135; the height
        // becomes 225 + 20 + 25 = 270, a gap being counted after the last child too.
        rect->SetAnchoredPosition({0.0f, -(top + m_Spacing * static_cast<float>(placed))});
        top += rect->rect().height;
        ++placed;
    }
    if (auto* rect = GetComponent<engine::RectTransform>())
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, top + m_Spacing * static_cast<float>(placed) + m_Padding.y);
}

}  // namespace dashboard
