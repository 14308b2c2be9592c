#include "app/menus/MenuPopupTemplates.h"

#include "app/menus/NotificationPopupTemplate.h"
#include "menus/Notifications/PopupNotificationController.h"

namespace app::menus {

void RegisterMenuPopupTemplates() {
    NotificationPopupTemplate::Register();
    ::menus::PopupNotificationController::InstallNoInternetHook();
}

}  // namespace app::menus
