/*
 * Ties one tab to its panel: the button wired in SetUp and the shortcut wired in Register both end
 * in the panel's OnMenuClick, which calls back SetOpen on the tabs. The panel is looked up at each
 * click, and the click does nothing when there is none.
 */
#include "dashboard/View/DashboardMenuElement.h"

#include "dashboard/Manager/DashboardManager.h"
#include "dashboard/View/DevDashboardView.h"

namespace dashboard {

void DashboardMenuElement::SetUp(DevDashboardView* view, const std::string& group) {
    dashboardView = view;
    menuId = group;
    gameObject()->SetName(group);
    if (engine::Text* label = menuName.Get()) label->SetText(group);
    elements.clear();
    if (engine::Button* own = button.Get()) {
        // Cleared first, so a second SetUp does not make one click call the panel twice.
        own->onClick.Clear();
        own->onClick.Add([this] {
            if (DevDashboardView* panel = dashboardView.Get()) panel->OnMenuClick(menuId);
        });
    }
}

void DashboardMenuElement::SetOpen(bool open) {
    if (DevDashboardLayout* layout = currentLayout.Get()) layout->gameObject()->SetActive(open);
    if (engine::Image* image = background.Get()) image->SetColor(open ? enableColor : disableColor);
}

BaseElementDashboard* DashboardMenuElement::Find(const std::string& id) const {
    for (const auto& element : elements)
        if (element && element->id == id) return element.Get();
    return nullptr;
}

void DashboardMenuElement::Register() {
    DashboardManager::RegisterInput(gameObject(), keyCode, [this] {
        if (DevDashboardView* panel = dashboardView.Get()) panel->OnMenuClick(menuId);
    });
}

}  // namespace dashboard
