/*
 * Stores the id and group that identify an entry and writes the id to its label, if a label is
 * set.
 */
#include "dashboard/Elements/BaseElementDashboard.h"

namespace dashboard {

void BaseElementDashboard::Register(const std::string& elementId, const std::string& groupName) {
    id = elementId;
    group = groupName;
    SetButtonName(elementId);
}

void BaseElementDashboard::SetButtonName(const std::string& text) {
    if (engine::Text* label = buttonContent.Get()) label->SetText(text);
}

}  // namespace dashboard
