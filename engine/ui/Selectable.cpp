/*
 * Pointer and selection callbacks record flags here, and the state to show is computed from them
 * on demand. Selecting is a request to the event system: the selection flag turns on only when
 * OnSelect comes back, and OnDeselect or disabling turns it off.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return m_Interactable && CanvasGroup::AllowsInteraction(gameObject());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order of the tests is the priority, so a control that is hovered, selected and held
    // reports Pressed.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_PointerDown) return SelectionState::Pressed;
    if (m_HasSelection) return SelectionState::Selected;
    if (m_PointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* system = EventSystem::current();
    if (system && !system->alreadySelecting()) system->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    if (IsInteractable()) Select();
    // Recorded even while not interactable; the state stays Disabled until interaction is allowed
    // again.
    m_PointerDown = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) m_PointerDown = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_PointerInside = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    m_PointerInside = false;
}
void Selectable::OnSelect(BaseEventData&) {
    m_HasSelection = true;
}
void Selectable::OnDeselect(BaseEventData&) {
    m_HasSelection = false;
}

void Selectable::OnDisable() {
    m_PointerInside = false;
    m_PointerDown = false;
    if (m_HasSelection) {
        EventSystem* system = EventSystem::current();
        // Gives up the selection only if this object still holds it and no selection change is
        // running, so no nested change starts.
        if (system && system->currentSelectedGameObject() == gameObject() && !system->alreadySelecting())
            system->SetSelectedGameObject(nullptr);
        m_HasSelection = false;
    }
}

}  // namespace engine
