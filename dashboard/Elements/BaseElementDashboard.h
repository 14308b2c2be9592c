#pragma once

#include <string>

#include "dashboard/Elements/KeyCodeElement.h"

namespace dashboard {

// A developer entry of a group, found by its id; the id is also its label.
class BaseElementDashboard : public KeyCodeElement {
public:
    std::string id;
    std::string group;
    engine::Ref<engine::Text> buttonContent;  // the label

    using KeyCodeElement::Register;
    // Called by the panel when it creates the element.
    void Register(const std::string& elementId, const std::string& groupName);
    void SetButtonName(const std::string& text);
};

}  // namespace dashboard
