/*
 * Runs six popup templates' registration in turn, then installs the notification controller's
 * no-internet hook. It keeps no state and returns nothing, so a popup whose Register call is left
 * out here gets no registration from this function.
 */
#include "app/menus/MenuPopupTemplates.h"

#include "app/menus/LanguagePopupTemplate.h"
#include "app/menus/NotificationPopupTemplate.h"
#include "app/menus/QuitGamePopupTemplate.h"
#include "app/menus/RatePopupTemplate.h"
#include "app/menus/SelectFlagTemplate.h"
#include "app/menus/SettingPopupTemplate.h"
#include "menus/Notifications/PopupNotificationController.h"

namespace app::menus {

void RegisterMenuPopupTemplates() {
    NotificationPopupTemplate::Register();
    SettingPopupTemplate::Register();
    RatePopupTemplate::Register();
    LanguagePopupTemplate::Register();
    SelectFlagTemplate::Register();
    QuitGamePopupTemplate::Register();
    ::menus::PopupNotificationController::InstallNoInternetHook();
}

}  // namespace app::menus
