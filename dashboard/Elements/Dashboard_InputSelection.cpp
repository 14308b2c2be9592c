#include "dashboard/Elements/Dashboard_InputSelection.h"

#include "dashboard/Manager/DashboardManager.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace dashboard {

void Dashboard_InputSelection::SetSelection(std::vector<std::string> choices) {
    m_Selection = std::move(choices);
    m_CurrentSelectionIndex = 0;
    ShowSelection();
    if (engine::Button* stepper = buttonSelection.Get()) {
        stepper->onClick.Clear();
        stepper->onClick.Add([this] { NextSelection(); });
    }
}

void Dashboard_InputSelection::SetAction(Dashboard_InputSelectionAction action) {
    engine::Button* target = button.Get();
    if (!target) return;
    target->onClick.Clear();
    target->onClick.Add([this, action = std::move(action)] {
        engine::InputField* field = input.Get();
        if (action) action(CurrentChoice(), field ? field->text() : std::string());
        if ((field = input.Get())) field->SetText("");
    });
}

void Dashboard_InputSelection::NextSelection() {
    if (m_Selection.empty()) return;
    m_CurrentSelectionIndex = (m_CurrentSelectionIndex + 1) % static_cast<int>(m_Selection.size());
    ShowSelection();
}

void Dashboard_InputSelection::Submit() {
    if (engine::Button* target = button.Get()) target->onClick.Raise();
}

std::string Dashboard_InputSelection::CurrentChoice() const {
    if (m_CurrentSelectionIndex < 0 || m_CurrentSelectionIndex >= static_cast<int>(m_Selection.size())) return {};
    return m_Selection[static_cast<size_t>(m_CurrentSelectionIndex)];
}

void Dashboard_InputSelection::ShowSelection() {
    if (m_Selection.empty()) return;
    if (engine::Text* shown = currentSelection.Get()) shown->SetText(CurrentChoice());
}

void Dashboard_InputSelection::Register() {
    DashboardManager::RegisterInput(gameObject(), keyCode, [this] { Focus(); });
}

void Dashboard_InputSelection::Awake() {
    if (engine::InputField* field = input.Get())
        m_DeselectToken = field->onDeselect.Add([this](const std::string&) { EndFocus(); });
}

void Dashboard_InputSelection::OnDestroy() {
    if (engine::InputField* field = input.Get()) field->onDeselect.Remove(m_DeselectToken);
}

void Dashboard_InputSelection::Focus() {
    if (engine::InputField* field = input.Get()) {
        field->SetOnFocusSelectAll(true);
        field->Select();
    }
    checkInput = true;
    if (engine::GameObject* marker = enterView.Get()) marker->SetActive(true);
    DashboardManager::SetInputMode(InputMode::Input);
}

// Leaving the field also gives the shortcuts back, as the text input does.
void Dashboard_InputSelection::EndFocus() {
    checkInput = false;
    if (engine::GameObject* marker = enterView.Get()) marker->SetActive(false);
    DashboardManager::SetInputMode(InputMode::Normal);
}

void Dashboard_InputSelection::Update() {
    if (!checkInput) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Tab)) {
        NextSelection();
        return;
    }
    if (!engine::Input::GetKeyDown(engine::KeyCode::Return)) return;
    EndFocus();
    if (engine::EventSystem* system = engine::EventSystem::current()) system->SetSelectedGameObject(nullptr);
    Submit();
}

}  // namespace dashboard
