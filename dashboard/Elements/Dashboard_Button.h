#pragma once

#include <functional>

#include "dashboard/Elements/BaseElementDashboard.h"
#include "engine/ui/Button.h"

namespace dashboard {

// A developer button; its shortcut clicks it.
class Dashboard_Button : public BaseElementDashboard {
public:
    engine::Ref<engine::Button> button;

    // The click runs this action only.
    void SetAction(std::function<void()> action);
    // Runs the button's current click actions.
    void Click();

    using BaseElementDashboard::Register;
    void Register() override;
};

}  // namespace dashboard
