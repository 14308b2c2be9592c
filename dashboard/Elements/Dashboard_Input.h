#pragma once

#include <functional>
#include <string>

#include "dashboard/Elements/BaseElementDashboard.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"

namespace dashboard {

using Dashboard_InputAction = std::function<void(const std::string& text)>;

// A text field with a submit button. Its shortcut focuses the field, drawn above the panel behind the
// shield, until Return submits the text or the field loses the selection.
class Dashboard_Input : public BaseElementDashboard {
public:
    engine::Ref<engine::Button> button;         // submit
    engine::Ref<engine::InputField> input;
    engine::Ref<engine::GameObject> enterView;  // marker shown while Return is awaited
    engine::Ref<engine::Canvas> canvas;         // the element's own canvas
    bool checkInput = false;                    // watching for Return

    // Submitting calls the action with the field's text, then empties the field.
    void SetAction(Dashboard_InputAction action);
    // Runs the submit button's current click actions.
    void Submit();

    using BaseElementDashboard::Register;
    void Register() override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Focus();
    void EndFocus();

    engine::ListenerToken m_DeselectToken{};  // leaving the field
};

}  // namespace dashboard
