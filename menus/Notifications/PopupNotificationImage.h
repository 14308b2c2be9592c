#pragma once

#include "engine/ui/Sprite.h"
#include "race/Notifications/BasePopupNotificationData.h"

namespace menus {

// A picture with one button.
class PopupNotificationImage : public race::BasePopupNotificationData {
public:
    PopupNotificationImage(engine::Sprite* graphic, std::string btnOkText, std::string title,
                           std::string content, std::function<void()> onOk, std::function<void()> onKeyBack,
                           bool showTapToContinue);

    void UpdateContent(race::UIPopupNotification& view) override;

    engine::Ref<engine::Sprite> graphic;  // shown at its native size
    std::string btnOkText;                // entry key of the OK button's label
    std::function<void()> onOk;           // the OK button's action
};

}  // namespace menus
