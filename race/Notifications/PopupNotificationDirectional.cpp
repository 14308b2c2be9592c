/*
 * Fills the shared notification view as a question by swapping the OK button for the yes and no
 * pair and binding an action to each.
 */
#include "race/Notifications/PopupNotificationDirectional.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace race {

PopupNotificationDirectional::PopupNotificationDirectional(std::string title, std::string content,
                                                           std::function<void()> onKeyBack,
                                                           std::function<void()> onOk, bool showTapToContinue)
    : BasePopupNotificationData(std::move(title), std::move(content), std::move(onKeyBack),
                                showTapToContinue),
      onOk(std::move(onOk)) {}

void PopupNotificationDirectional::UpdateContent(UIPopupNotification& view) {
    SetTexts(view);
    // The view is shared with other notifications, so both button groups are set explicitly.
    if (view.okButton) view.okButton->gameObject()->SetActive(false);
    if (view.yesButton) {
        // Activating the parent brings up the no button too.
        if (engine::Transform* pair = view.yesButton->transform()->parent())
            pair->gameObject()->SetActive(true);
    }
    // Captures a copy of the action, so changing onKeyBack after this call doesn't affect the
    // button.
    Bind(view.noButton.Get(), [back = onKeyBack] { RunOrRelease(back); });
    Bind(view.yesButton.Get(), onOk);
}

}  // namespace race
