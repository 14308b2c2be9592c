/*
 * Sends left clicks and submits through the one gate in Press; a submit also shows the Pressed
 * look for a short time.
 */
#include "core/UISelectable/UIButton.h"

#include "engine/core/Time.h"

namespace core {

void UIButton::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (m_MaxClickCount == 0) return;
    const float now = engine::Time::realtimeSinceStartup();
    // With a 0.5 s interval and a click accepted at 10.0, one at 10.3 is refused without moving
    // the limit, and one at 10.5 passes.
    if (now < m_NextTimeClick) return;
    m_NextTimeClick = now + m_TimeIntervalBetweenEachClick;
    // A negative count is left alone and so stays unlimited.
    if (m_MaxClickCount > 0) --m_MaxClickCount;
    m_OnClick.Raise();
}

void UIButton::OnPointerClick(engine::PointerEventData& eventData) {
    if (eventData.button != engine::InputButton::Left) return;
    Press();
}

void UIButton::OnSubmit(engine::BaseEventData&) {
    Press();
    // Checked again because a click listener may have disabled the button.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    DoStateTransition(SelectionState::Pressed, false);
    StartCoroutine(OnFinishSubmit());
}

engine::Routine UIButton::OnFinishSubmit() {
    float elapsed = 0.0f;
    while (elapsed < durationFade) {
        elapsed += engine::Time::unscaledDeltaTime();
        co_await engine::NextFrame();
    }
    // The state is read afresh, since the pointer may have moved during the fade.
    DoStateTransition(currentSelectionState(), false);
}

}  // namespace core
