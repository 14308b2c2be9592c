/*
 * Adds to the shared text entry focus a sorting override on the element's own canvas and the
 * panel's shield; EndFocus undoes both.
 */
#include "dashboard/Elements/Dashboard_Input.h"

#include "dashboard/Manager/DashboardInstance.h"
#include "dashboard/View/DevDashboardView.h"

namespace dashboard {

void Dashboard_Input::SetAction(Dashboard_InputAction action) {
    BindSubmit([action = std::move(action)](const std::string& text) {
        // With an empty action a submit still empties the field.
        if (action) action(text);
    });
}

void Dashboard_Input::Focus() {
    DashboardTextEntry::Focus();
    if (engine::Canvas* own = canvas.Get()) own->SetOverrideSorting(true);
    if (DevDashboardView* view = DashboardInstance::View()) view->EnableShield();
}

// Can run without a matching Focus, when a field that was not focused through the shortcut loses
// the selection.
void Dashboard_Input::EndFocus() {
    DashboardTextEntry::EndFocus();
    if (engine::Canvas* own = canvas.Get()) own->SetOverrideSorting(false);
    if (DevDashboardView* view = DashboardInstance::View()) view->DisableShield();
}

}  // namespace dashboard
