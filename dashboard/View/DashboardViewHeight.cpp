/*
 * Seeds the slider with the stored fraction without raising its change event, then forwards each
 * change to the manager found at that moment, or drops it when there is none.
 */
#include "dashboard/View/DashboardViewHeight.h"

#include "dashboard/Manager/DashboardInstance.h"
#include "dashboard/Manager/DashboardManager.h"
#include "dashboard/Manager/DashboardPrefs.h"

namespace dashboard {

void DashboardViewHeight::Awake() {
    engine::Slider* control = slider.Get();
    if (!control) return;
    control->SetValueWithoutNotify(DashboardPrefs::IgnoreHeight());
    control->onValueChanged.Add([](float value) {
        if (DashboardManager* manager = DashboardInstance::Manager()) manager->OnHeightChange(value);
    });
}

}  // namespace dashboard
