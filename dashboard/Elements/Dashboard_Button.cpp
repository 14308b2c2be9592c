/*
 * Routes the shortcut through the button's own click event, so a key press and a pointer click run
 * the same action.
 */
#include "dashboard/Elements/Dashboard_Button.h"

#include "dashboard/Manager/DashboardManager.h"

namespace dashboard {

void Dashboard_Button::SetAction(std::function<void()> action) {
    engine::Button* target = button.Get();
    if (!target) return;
    // The old action goes even when the new one is empty, which leaves the button without any.
    target->onClick.Clear();
    if (action) target->onClick.Add(std::move(action));
}

void Dashboard_Button::Click() {
    if (engine::Button* target = button.Get()) target->onClick.Raise();
}

void Dashboard_Button::Register() {
    DashboardManager::RegisterInput(gameObject(), keyCode, [this] { Click(); });
}

}  // namespace dashboard
