#pragma once

namespace app::menus {

// Adds the menu screens' templates under their elements' keys.
void RegisterMenuTemplates();

}  // namespace app::menus
