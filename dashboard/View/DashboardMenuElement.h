#pragma once

#include <string>
#include <vector>

#include "dashboard/Elements/BaseElementDashboard.h"
#include "dashboard/Elements/KeyCodeElement.h"
#include "dashboard/View/DevDashboardLayout.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace dashboard {

class DevDashboardView;

// A menu tab: one per group, with the group's element layout. Its shortcut and its button open it.
class DashboardMenuElement : public KeyCodeElement {
public:
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> menuName;
    engine::Ref<engine::Button> button;  // opens the tab
    engine::Color enableColor{1, 1, 1, 1};
    engine::Color disableColor{0.5f, 0.5f, 0.5f, 1};
    engine::Ref<DevDashboardLayout> currentLayout;  // the group's elements
    engine::Ref<DevDashboardView> dashboardView;
    std::string menuId;                                        // the group name
    std::vector<engine::Ref<BaseElementDashboard>> elements;  // in the order they were added

    // Remembers the panel and the group; the label and the object take the group's name.
    void SetUp(DevDashboardView* view, const std::string& group);
    // Open: shows the layout in the enabled colour; closed: hides it in the disabled colour.
    void SetOpen(bool open);
    BaseElementDashboard* Find(const std::string& id) const;

    void Register() override;
};

}  // namespace dashboard
