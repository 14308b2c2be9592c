#pragma once

#include <functional>
#include <memory>
#include <string>

#include "race/Notifications/UIPopupNotification.h"

namespace race {

// What the notification popup shows and does. It is opened with a
// std::shared_ptr<BasePopupNotificationData> as active data.
class BasePopupNotificationData {
public:
    BasePopupNotificationData(std::string title, std::string content, std::function<void()> onKeyBack,
                              bool showTapToContinue);
    virtual ~BasePopupNotificationData() = default;

    // Fills the view and binds the data's actions to its buttons.
    virtual void UpdateContent(UIPopupNotification& view) = 0;
    // The back key and the close control: onKeyBack when set, else the popup is released.
    void OnKeyBack() const;
    bool ShowTapToContinue() const { return showTapToContinue; }

    std::string title;                // entry key of the title
    std::string content;              // entry key of the body
    std::function<void()> onKeyBack;  // none releases the popup
    bool showTapToContinue = false;   // tap-to-continue after 2 s

protected:
    // Sets the title and body entry keys and refreshes them.
    void SetTexts(UIPopupNotification& view) const;
    // Runs the back-key action when set, else releases the popup.
    static void RunOrRelease(const std::function<void()>& keyBack);
    // Drops the button's earlier actions, then binds the action.
    static void Bind(core::UIButton* button, std::function<void()> action);
};

using PopupNotificationDataPtr = std::shared_ptr<BasePopupNotificationData>;

}  // namespace race
