/*
 * Pairs a text entry with a choice that is stepped by its button or, while focused, by Tab. Both
 * go through NextSelection, which moves the index and refreshes the shown text; a submit passes on
 * the choice current at that moment.
 */
#include "dashboard/Elements/Dashboard_InputSelection.h"

#include "engine/input/Input.h"

namespace dashboard {

void Dashboard_InputSelection::SetSelection(std::vector<std::string> choices) {
    m_Selection = std::move(choices);
    // The old index could lie beyond the end of a shorter new list.
    m_CurrentSelectionIndex = 0;
    ShowSelection();
    if (engine::Button* stepper = buttonSelection.Get()) {
        stepper->onClick.Clear();
        stepper->onClick.Add([this] { NextSelection(); });
    }
}

void Dashboard_InputSelection::SetAction(Dashboard_InputSelectionAction action) {
    BindSubmit([this, action = std::move(action)](const std::string& text) {
        if (action) action(CurrentChoice(), text);
    });
}

void Dashboard_InputSelection::NextSelection() {
    if (m_Selection.empty()) return;
    // With three choices the index goes 0, 1, 2 and back to 0; the empty check above keeps the
    // remainder from dividing by zero.
    m_CurrentSelectionIndex = (m_CurrentSelectionIndex + 1) % static_cast<int>(m_Selection.size());
    ShowSelection();
}

std::string Dashboard_InputSelection::CurrentChoice() const {
    // With no choices, index 0 is already out of range, so a submit passes an empty choice.
    if (m_CurrentSelectionIndex < 0 || m_CurrentSelectionIndex >= static_cast<int>(m_Selection.size()))
        return {};
    return m_Selection[static_cast<size_t>(m_CurrentSelectionIndex)];
}

void Dashboard_InputSelection::ShowSelection() {
    // An empty list leaves the previously shown text in place.
    if (m_Selection.empty()) return;
    if (engine::Text* shown = currentSelection.Get()) shown->SetText(CurrentChoice());
}

bool Dashboard_InputSelection::HandleFocusedKey() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Tab)) return false;
    NextSelection();
    // Tells Update that the frame's input is used, so Return is not checked in the same frame.
    return true;
}

}  // namespace dashboard
