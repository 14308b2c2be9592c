/*
 * Holds the texts and the back action of a notification, plus helpers with which derived classes
 * fill the view in UpdateContent.
 */
#include "race/Notifications/BasePopupNotificationData.h"

#include "flow/ElementScripts/PopupNotificationElement.h"
#include "flow/Runtime/GameCommand.h"

namespace race {

BasePopupNotificationData::BasePopupNotificationData(std::string title, std::string content,
                                                     std::function<void()> onKeyBack, bool showTapToContinue)
    : title(std::move(title)),
      content(std::move(content)),
      onKeyBack(std::move(onKeyBack)),
      showTapToContinue(showTapToContinue) {}

void BasePopupNotificationData::OnKeyBack() const {
    RunOrRelease(onKeyBack);
}

// A set action replaces the release, so it has to close the popup itself if the popup should go.
void BasePopupNotificationData::RunOrRelease(const std::function<void()>& keyBack) {
    if (keyBack) {
        keyBack();
        return;
    }
    Travion::GameCommand::Release<Travion::PopupNotificationElement>().Build();
}

void BasePopupNotificationData::SetTexts(UIPopupNotification& view) const {
    // Pairs each label with a pointer to its key, so both take the same path and a missing label
    // is skipped.
    for (auto [text, entry] :
         {std::pair{view.titleString.Get(), &title}, std::pair{view.contentString.Get(), &content}}) {
        if (!text) continue;
        text->SetTableEntryReference(*entry);
        text->RefreshString();
    }
}

void BasePopupNotificationData::Bind(core::UIButton* button, std::function<void()> action) {
    if (!button) return;
    // Cleared even when the action is empty: a reused button then does nothing instead of running
    // the previous notification's action.
    button->onClick().Clear();
    if (action) button->onClick().Add([action = std::move(action)] { action(); });
}

}  // namespace race
