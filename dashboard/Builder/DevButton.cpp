/*
 * Describes a button entry with the builder and registers it at once; Register runs the callback
 * before it returns, so the action is attached by then.
 */
#include "dashboard/Builder/DevButton.h"

#include "dashboard/Builder/Dashboard.h"
#include "dashboard/Elements/Dashboard_Button.h"

namespace dashboard {

void RegisterDevButton(const std::string& id, const std::string& group, std::function<void()> action) {
    auto entry = Dashboard::Element<Dashboard_Button>();
    if (!entry) return;
    entry->SetID(id)
        .SetGroup(group)
        .BuildAction([action = std::move(action)](Dashboard_Button* button) {
            // The callback receives null when the panel gives no element.
            if (button) button->SetAction(action);
        })
        .Register();
}

}  // namespace dashboard
