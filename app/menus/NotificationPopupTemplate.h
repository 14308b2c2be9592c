#pragma once

namespace app::menus {

// The notification popup's template under PopupNotificationElement's key: title, body, a picture, an OK
// button and a yes/no pair, a close control and a tap-to-continue.
class NotificationPopupTemplate {
public:
    static void Register();
};

}  // namespace app::menus
