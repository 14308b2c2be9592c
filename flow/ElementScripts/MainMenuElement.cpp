/*
 * Passes the refresh request to whichever menu is installed in the hook; with none installed it
 * only logs a warning.
 */
#include "flow/ElementScripts/MainMenuElement.h"

#include "flow/Runtime/Internal/ErrorHandle.h"
#include "flow/Seams/MainMenuUIUpdateHook.h"

namespace Travion {

void MainMenuElement::UpdateContent() {
    IMainMenuUIUpdate* menu = MainMenuUIUpdateHook::Get();
    if (!menu) {
        ErrorHandle::LogWarning("MainMenuUIUpdate is not installed");
        return;
    }
    menu->ResetUpdate();
}

}  // namespace Travion
