/*
 * Tells a single tap from a double one by delaying the first: OnPointerClick marks a tap as
 * pending and starts IEClick, which opens the dashboard after clickDelay unless a second tap has
 * cancelled it. Clicks that arrive between OnBeginDrag and OnEndDrag are ignored.
 */
#include "dashboard/View/DevDashboardMainButton.h"

#include "dashboard/Manager/DashboardManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/display/Screen.h"

namespace dashboard {

void DevDashboardMainButton::Start() {
    m_RectTransform = GetComponent<engine::RectTransform>();
    if (engine::Transform* parent = transform()->parent())
        m_Canvas = parent->gameObject()->GetComponent<engine::RectTransform>();
    if (!iconImage) iconImage = GetComponent<engine::Image>();
}

void DevDashboardMainButton::OnBeginDrag(engine::PointerEventData&) { m_IgnoreClick = true; }

void DevDashboardMainButton::OnDrag(engine::PointerEventData& eventData) {
    engine::RectTransform* own = m_RectTransform.Get();
    engine::RectTransform* parent = m_Canvas.Get();
    if (!own || !parent) return;
    const engine::Vector2 size = parent->rect().size();
    // Scales screen pixels to the parent's units: x = 540 on a screen 1080 wide with a parent 800
    // wide gives 400.
    own->SetAnchoredPosition({eventData.position.x / static_cast<float>(engine::Screen::width()) * size.x,
                              eventData.position.y / static_cast<float>(engine::Screen::height()) * size.y});
}

void DevDashboardMainButton::OnEndDrag(engine::PointerEventData&) { m_IgnoreClick = false; }

void DevDashboardMainButton::OnPointerClick(engine::PointerEventData&) {
    if (m_IgnoreClick) return;
    if (!m_ClickStarted) {
        m_ClickStarted = true;
        StopCoroutine(m_ClickRoutine);
        m_ClickRoutine = StartCoroutine(IEClick());
        return;
    }
    // Second tap in time: the wait is stopped, so the dashboard stays closed, and the icon turns
    // fully transparent until a later single tap recolours it.
    StopCoroutine(m_ClickRoutine);
    m_ClickStarted = false;
    if (engine::Image* icon = iconImage.Get()) icon->SetColor(engine::Color(0, 0, 0, 0));
}

engine::Routine DevDashboardMainButton::IEClick() {
    co_await engine::WaitForSeconds(clickDelay);
    if (!m_ClickStarted) co_return;
    m_ClickStarted = false;
    if (engine::Image* icon = iconImage.Get()) icon->SetColor(engine::Color(0, 0, 0, 0.54f));
    if (DashboardManager* manager = dashboardManager.Get()) manager->OpenDashboard();
}

}  // namespace dashboard
