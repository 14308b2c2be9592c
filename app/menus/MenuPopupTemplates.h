#pragma once

namespace app::menus {

// Adds the settings, rating, picker and notification popups' templates under their elements' keys and
// fills the race screens' no-internet seam.
void RegisterMenuPopupTemplates();

}  // namespace app::menus
