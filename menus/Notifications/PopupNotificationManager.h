#pragma once

#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "flow/Runtime/Components/TravionUICanvas.h"
#include "race/Notifications/BasePopupNotificationData.h"

namespace menus {

// The notification popup: its data fills the view and decides what the buttons and the back key do.
class PopupNotificationManager : public Travion::TravionUICanvas {
public:
    void OnActiveWithData(const std::any& data) override;
    void OnKeyBack() override;
    // Bound to the popup's close control.
    void CanvasKeyBack();

    engine::Ref<engine::GameObject> group;  // the content
    race::UIPopupNotification UIContent;
    engine::Ref<core::TapToContinueAnimation> tapToContinue;
    race::PopupNotificationDataPtr notificationData;  // the data shown

    static constexpr float kTapToContinueDelay = 2.0f;  // game seconds
};

}  // namespace menus
