/*
 * Passes the popup's opening data to its view and keeps that data, so later back-key presses go to
 * it.
 */
#include "menus/Notifications/PopupNotificationManager.h"

namespace menus {

void PopupNotificationManager::OnActiveWithData(const std::any& data) {
    TravionUICanvas::OnActiveWithData(data);
    std::optional<race::PopupNotificationDataPtr> shown = Convert<race::PopupNotificationDataPtr>(data);
    // Data of another type or a null pointer leaves the view and notificationData as they were.
    if (!shown || !*shown) return;
    notificationData = *shown;
    notificationData->UpdateContent(UIContent);
    if (group) group->SetActive(true);
    if (notificationData->ShowTapToContinue() && tapToContinue) {
        StartCoroutine(tapToContinue->IEShowEnableClick(kTapToContinueDelay));
    }
}

void PopupNotificationManager::OnKeyBack() {
    if (notificationData) notificationData->OnKeyBack();
}

void PopupNotificationManager::CanvasKeyBack() {
    OnKeyBack();
}

}  // namespace menus
