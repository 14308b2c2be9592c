#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dashboard/Elements/BaseElementDashboard.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace dashboard {

using Dashboard_InputSelectionAction = std::function<void(const std::string& choice, const std::string& text)>;

// A choice list plus a text field with a submit button. While focused through its shortcut, Tab
// steps the choice and Return submits.
class Dashboard_InputSelection : public BaseElementDashboard {
public:
    engine::Ref<engine::Button> button;            // submit
    engine::Ref<engine::Button> buttonSelection;   // steps through the choices
    engine::Ref<engine::InputField> input;
    engine::Ref<engine::Text> currentSelection;    // shows the current choice
    engine::Ref<engine::GameObject> enterView;     // marker shown while Return is awaited
    bool checkInput = false;                       // watching for Tab and Return

    // Stores the choices and shows the first; the choice button steps them.
    void SetSelection(std::vector<std::string> choices);
    // Submitting calls the action with the current choice and the field's text, then empties the field.
    void SetAction(Dashboard_InputSelectionAction action);
    // The next choice, after the last the first again.
    void NextSelection();
    void Submit();

    using BaseElementDashboard::Register;
    void Register() override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Focus();
    void EndFocus();
    void ShowSelection();
    std::string CurrentChoice() const;

    std::vector<std::string> m_Selection;     // the choices
    int m_CurrentSelectionIndex = 0;
    engine::ListenerToken m_DeselectToken{};  // leaving the field
};

}  // namespace dashboard
