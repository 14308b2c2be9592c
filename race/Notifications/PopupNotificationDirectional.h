#pragma once

#include "race/Notifications/BasePopupNotificationData.h"

namespace race {

// A yes/no question: the no button runs the back-key action, the yes button onOk.
class PopupNotificationDirectional : public BasePopupNotificationData {
public:
    PopupNotificationDirectional(std::string title, std::string content, std::function<void()> onKeyBack,
                                 std::function<void()> onOk, bool showTapToContinue);

    void UpdateContent(UIPopupNotification& view) override;

    std::function<void()> onOk;  // the yes answer
};

}  // namespace race
