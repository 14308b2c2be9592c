/*
 * Ties an entry's life to the object this component sits on: when that is destroyed, the entry
 * with the stored id and group is unregistered from the panel.
 */
#include "dashboard/Elements/DevDashboardElementDestroyTrigger.h"

#include "dashboard/Manager/DashboardInstance.h"
#include "dashboard/View/DevDashboardView.h"

namespace dashboard {

void DevDashboardElementDestroyTrigger::SetData(const std::string& elementId, const std::string& groupName) {
    id = elementId;
    group = groupName;
}

void DevDashboardElementDestroyTrigger::OnDestroy() {
    // The id is empty until SetData has run, and the dashboard may be gone before the bound
    // object.
    if (id.empty() || !DashboardInstance::IsExist()) return;
    if (DevDashboardView* view = DashboardInstance::View()) view->Unregister(id, group);
}

}  // namespace dashboard
