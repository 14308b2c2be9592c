/*
 * Seeds the slider with the stored opacity without raising its change event, then forwards each
 * change to the view found at that moment, which applies and saves it.
 */
#include "dashboard/View/DashboardViewAlpha.h"

#include "dashboard/Manager/DashboardInstance.h"
#include "dashboard/Manager/DashboardPrefs.h"
#include "dashboard/View/DevDashboardView.h"

namespace dashboard {

void DashboardViewAlpha::Awake() {
    engine::Slider* control = slider.Get();
    if (!control) return;
    control->SetValueWithoutNotify(DashboardPrefs::ViewAlpha());
    control->onValueChanged.Add([](float value) {
        if (DevDashboardView* view = DashboardInstance::View()) view->OnAlphaChange(value);
    });
}

}  // namespace dashboard
