#pragma once

#include <string>

#include "engine/core/Component.h"

namespace dashboard {

// Sits on the object an element is bound to and removes the element when that object goes away.
class DevDashboardElementDestroyTrigger : public engine::Component {
public:
    std::string id;
    std::string group;

    void SetData(const std::string& elementId, const std::string& groupName);
    void OnDestroy() override;
};

}  // namespace dashboard
