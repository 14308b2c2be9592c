#pragma once

#include "engine/core/Prefab.h"

namespace app::dashboard {

// The developer dashboard's object template: the manager on the root, the panel with its tabs
// ("Default" first, the log console, "Settings" last with the opacity and height sliders), an element
// template per kind, and the miniature button for touch screens.
engine::Prefab DevDashboardTemplate();
// Keys the template in the catalogue as "DevDashboard".
void RegisterDevDashboardTemplate();

}  // namespace app::dashboard
