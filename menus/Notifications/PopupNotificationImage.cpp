/*
 * Carries the picture, button label and action of a notification and writes them into the popup's
 * view when the popup opens. The base class keeps the title, content and back-key action.
 */
#include "menus/Notifications/PopupNotificationImage.h"

#include "engine/core/GameObject.h"

namespace menus {

PopupNotificationImage::PopupNotificationImage(engine::Sprite* graphic, std::string btnOkText,
                                               std::string title, std::string content,
                                               std::function<void()> onOk, std::function<void()> onKeyBack,
                                               bool showTapToContinue)
    : BasePopupNotificationData(std::move(title), std::move(content), std::move(onKeyBack),
                                showTapToContinue),
      graphic(graphic),
      btnOkText(std::move(btnOkText)),
      onOk(std::move(onOk)) {}

void PopupNotificationImage::UpdateContent(race::UIPopupNotification& view) {
    SetTexts(view);
    Bind(view.okButton.Get(), onOk);
    // The label is a table key, so the text has to be refreshed after the key changes.
    if (view.buttonText) {
        view.buttonText->SetTableEntryReference(btnOkText);
        view.buttonText->RefreshString();
    }
    if (view.image) {
        view.image->SetSprite(graphic.Get());
        // Has to follow SetSprite, because the native size is that of the sprite currently set.
        view.image->SetNativeSize();
        view.image->gameObject()->SetActive(true);
    }
}

}  // namespace menus
