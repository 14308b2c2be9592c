/*
 * Runs a text entry from focus to submit. The shortcut calls Focus, which suspends the shortcuts
 * and makes Update watch for Return; Return ends the focus and raises the submit button's click,
 * whose bound action reads and then empties the field. Losing the selection ends the focus without
 * submitting.
 */
#include "dashboard/Elements/DashboardTextEntry.h"

#include "dashboard/Manager/DashboardManager.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace dashboard {

void DashboardTextEntry::BindSubmit(std::function<void(const std::string& text)> submit) {
    engine::Button* target = button.Get();
    if (!target) return;
    // Binding again replaces the earlier action instead of adding a second one.
    target->onClick.Clear();
    target->onClick.Add([this, submit = std::move(submit)] {
        engine::InputField* field = input.Get();
        submit(field ? field->text() : std::string());
        // Looked up again because the submit callback may have destroyed the field.
        if ((field = input.Get())) field->SetText("");
    });
}

void DashboardTextEntry::Submit() {
    if (engine::Button* target = button.Get()) target->onClick.Raise();
}

void DashboardTextEntry::Register() {
    DashboardManager::RegisterInput(gameObject(), keyCode, [this] { Focus(); });
}

void DashboardTextEntry::Awake() {
    if (engine::InputField* field = input.Get())
        m_DeselectToken = field->onDeselect.Add([this](const std::string&) { EndFocus(); });
}

void DashboardTextEntry::OnDestroy() {
    // The listener captures this, so it must not stay on a field that outlives the entry.
    if (engine::InputField* field = input.Get()) field->onDeselect.Remove(m_DeselectToken);
}

void DashboardTextEntry::Focus() {
    if (engine::InputField* field = input.Get()) {
        field->SetOnFocusSelectAll(true);
        field->Select();
    }
    checkInput = true;
    if (engine::GameObject* marker = enterView.Get()) marker->SetActive(true);
    DashboardManager::SetInputMode(InputMode::Input);
}

void DashboardTextEntry::EndFocus() {
    checkInput = false;
    if (engine::GameObject* marker = enterView.Get()) marker->SetActive(false);
    DashboardManager::SetInputMode(InputMode::Normal);
}

void DashboardTextEntry::Update() {
    // HandleFocusedKey comes first, so a key it uses leaves Return for a later frame.
    if (!checkInput || HandleFocusedKey() || !engine::Input::GetKeyDown(engine::KeyCode::Return)) return;
    // The focus ends before the selection is cleared; if clearing it fires onDeselect, EndFocus
    // just applies the same settings again.
    EndFocus();
    if (engine::EventSystem* system = engine::EventSystem::current()) system->SetSelectedGameObject(nullptr);
    Submit();
}

}  // namespace dashboard
