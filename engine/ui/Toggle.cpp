/*
 * Clicks, submits and setters all change state through Set, which ignores the value already held,
 * so listeners hear of real changes only. A click or submit counts only while the toggle is active
 * and interactable.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::SetGraphic(Graphic* graphic) {
    m_Graphic = graphic;
    ShowState();
}

void Toggle::Set(bool on, bool notify) {
    if (on == m_IsOn) return;
    m_IsOn = on;
    // The graphic changes first, so listeners find it already matching the new state.
    ShowState();
    if (notify) onValueChanged.Raise(m_IsOn);
}

void Toggle::ShowState() {
    if (Graphic* g = m_Graphic.Get()) g->SetEnabled(m_IsOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left && isActiveAndEnabled() && IsInteractable()) SetIsOn(!m_IsOn);
}

void Toggle::OnSubmit(BaseEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!m_IsOn);
}

}  // namespace engine
