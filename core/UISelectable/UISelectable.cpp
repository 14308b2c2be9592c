/*
 * Turns input and permission changes into calls on the state animation. Pointer events, the
 * interactable switch and the canvas group walk each update their own flag; currentSelectionState
 * ranks the flags into one state, and DoStateTransition passes it to the animation. Disabling the
 * component clears the pointer flags and the animation, and the next enable shows the state anew.
 */
#include "core/UISelectable/UISelectable.h"

#include "core/UISelectable/BaseUISelectableAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace core {

using engine::PointerEventData;

UISelectable::UISelectable() {
    m_CanvasGroupCache.reserve(4);
}

void UISelectable::SetInteractable(bool value) {
    if (value == m_Interactable) return;
    m_Interactable = value;
    if (!value) {
        // A control that no longer takes input must not stay the event system's selected object.
        engine::EventSystem* system = engine::EventSystem::current();
        if (system && system->currentSelectedGameObject() == gameObject())
            system->SetSelectedGameObject(nullptr);
    }
    OnSetProperty();
}

engine::Image* UISelectable::image() const {
    return dynamic_cast<engine::Image*>(m_TargetGraphic.Get());
}

void UISelectable::SetImage(engine::Image* image) {
    m_TargetGraphic = image;
}

void UISelectable::SetAnimation(BaseUISelectableAnimation* animation) {
    m_Animation = animation;
}

// The order of the checks is the priority. If the pointer goes down on the control and then slides
// off, down is true and inside is false, so the state stays Pressed until the release. Selected is
// never returned here.
UISelectable::SelectionState UISelectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_IsPointerDown) return SelectionState::Pressed;
    if (m_IsPointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

bool UISelectable::IsInteractable() const {
    return m_GroupsAllowInteraction && m_Interactable;
}

bool UISelectable::IsHighlighted() const {
    return isActiveAndEnabled() && IsInteractable() && m_IsPointerInside && !m_IsPointerDown;
}

bool UISelectable::IsPressed() const {
    return isActiveAndEnabled() && IsInteractable() && m_IsPointerDown;
}

void UISelectable::EvaluateAndTransitionToSelectionState() {
    // The pointer handlers set their flags before this check, so a pointer that enters a blocked
    // control is remembered and shows as Highlighted once interaction is allowed again.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    DoStateTransition(currentSelectionState(), false);
}

void UISelectable::DoStateTransition(SelectionState state, bool /*instant*/) {
    if (!gameObject()->activeInHierarchy()) return;
    BaseUISelectableAnimation* animation = m_Animation.Get();
    if (!animation) return;
    switch (state) {
        case SelectionState::Highlighted:
            animation->OnHighlighted();
            break;
        case SelectionState::Pressed:
            animation->OnPressed();
            break;
        case SelectionState::Disabled:
            animation->OnDisabled();
            break;
        // Selected has no look of its own; the animation keeps what it last showed.
        case SelectionState::Selected:
            break;
        case SelectionState::Normal:
        default:
            animation->OnNormal();
            break;
    }
}

void UISelectable::InstantClearState() {
    m_IsPointerInside = false;
    m_IsPointerDown = false;
    // Calls the animation directly, because DoStateTransition returns early once the object is
    // inactive in the hierarchy.
    if (BaseUISelectableAnimation* animation = m_Animation.Get()) animation->OnClear();
}

void UISelectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != engine::InputButton::Left) return;
    m_IsPointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void UISelectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != engine::InputButton::Left) return;
    // A release over the control leads to Highlighted, and one outside it to Normal, as the inside
    // flag is kept separately.
    m_IsPointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void UISelectable::OnPointerEnter(PointerEventData&) {
    m_IsPointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void UISelectable::OnPointerExit(PointerEventData&) {
    m_IsPointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void UISelectable::OnAnimationApplied() {
    OnSetProperty();
}

void UISelectable::OnSetProperty() {
    DoStateTransition(currentSelectionState(), false);
}

void UISelectable::OnObjectCreated() {
    // A graphic that was already assigned is kept; only an empty reference is filled from the same
    // object.
    if (!m_TargetGraphic) m_TargetGraphic = GetComponent<engine::Graphic>();
}

void UISelectable::OnObjectEnabled() {
    // m_EnableCalled pairs this with OnObjectDisabled, so a repeated call on either side does
    // nothing.
    if (m_EnableCalled) return;
    m_IsPointerDown = false;
    DoStateTransition(currentSelectionState(), true);
    m_EnableCalled = true;
}

void UISelectable::OnObjectDisabled() {
    if (!m_EnableCalled) return;
    InstantClearState();
    m_EnableCalled = false;
}

void UISelectable::OnParentChanged() {
    // A new parent can bring other canvas groups above the control.
    OnCanvasGroupsChanged();
}

// Walks from the control's own object up to the root. The first non-interactable group blocks the
// control and ends the walk. A group that ignores its parents also ends it, but only after the
// other groups on the same object are checked: with such an interactable group on the control
// itself, a blocking group on the parent is never reached.
void UISelectable::OnCanvasGroupsChanged() {
    bool allow = true;
    for (engine::Transform* t = transform(); t; t = t->parent()) {
        t->gameObject()->GetComponents(m_CanvasGroupCache);
        bool stop = false;
        for (const engine::CanvasGroup* group : m_CanvasGroupCache) {
            if (!group->interactable()) {
                allow = false;
                stop = true;
            }
            if (group->ignoreParentGroups()) stop = true;
        }
        if (stop) break;
    }
    // Drops the group pointers so that none outlives this walk, while the vector keeps its
    // capacity for the next one.
    m_CanvasGroupCache.clear();
    // Without a change in the result the animation is not called, so its current look is not
    // restarted.
    if (allow == m_GroupsAllowInteraction) return;
    m_GroupsAllowInteraction = allow;
    OnSetProperty();
}

}  // namespace core
