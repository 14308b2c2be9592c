#include "dashboard/Elements/Dashboard_Input.h"

#include "dashboard/Manager/DashboardInstance.h"
#include "dashboard/Manager/DashboardManager.h"
#include "dashboard/View/DevDashboardView.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace dashboard {

void Dashboard_Input::SetAction(Dashboard_InputAction action) {
    engine::Button* target = button.Get();
    if (!target) return;
    target->onClick.Clear();
    target->onClick.Add([this, action = std::move(action)] {
        engine::InputField* field = input.Get();
        if (action) action(field ? field->text() : std::string());
        if ((field = input.Get())) field->SetText("");
    });
}

void Dashboard_Input::Submit() {
    if (engine::Button* target = button.Get()) target->onClick.Raise();
}

void Dashboard_Input::Register() {
    DashboardManager::RegisterInput(gameObject(), keyCode, [this] { Focus(); });
}

void Dashboard_Input::Awake() {
    if (engine::InputField* field = input.Get())
        m_DeselectToken = field->onDeselect.Add([this](const std::string&) { EndFocus(); });
}

void Dashboard_Input::OnDestroy() {
    if (engine::InputField* field = input.Get()) field->onDeselect.Remove(m_DeselectToken);
}

void Dashboard_Input::Focus() {
    if (engine::InputField* field = input.Get()) {
        field->SetOnFocusSelectAll(true);
        field->Select();
    }
    checkInput = true;
    if (engine::GameObject* marker = enterView.Get()) marker->SetActive(true);
    DashboardManager::SetInputMode(InputMode::Input);
    if (engine::Canvas* own = canvas.Get()) own->SetOverrideSorting(true);
    if (DevDashboardView* view = DashboardInstance::View()) view->EnableShield();
}

void Dashboard_Input::EndFocus() {
    checkInput = false;
    if (engine::GameObject* marker = enterView.Get()) marker->SetActive(false);
    DashboardManager::SetInputMode(InputMode::Normal);
    if (engine::Canvas* own = canvas.Get()) own->SetOverrideSorting(false);
    if (DevDashboardView* view = DashboardInstance::View()) view->DisableShield();
}

void Dashboard_Input::Update() {
    if (!checkInput || !engine::Input::GetKeyDown(engine::KeyCode::Return)) return;
    EndFocus();
    if (engine::EventSystem* system = engine::EventSystem::current()) system->SetSelectedGameObject(nullptr);
    Submit();
}

}  // namespace dashboard
