/*
 * Sends left clicks and submits through Press, so both meet the same active and interactable
 * check.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Raise();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
}

}  // namespace engine
