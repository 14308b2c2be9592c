#pragma once

#include <functional>
#include <string>

#include "dashboard/Elements/BaseElementDashboard.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace dashboard {

// A text field with a submit button. Its shortcut focuses the field until Return submits the text or the
// field loses the selection; the shortcuts are suspended meanwhile.
class DashboardTextEntry : public BaseElementDashboard {
public:
    engine::Ref<engine::Button> button;  // submit
    engine::Ref<engine::InputField> input;
    engine::Ref<engine::GameObject> enterView;  // marker shown while Return is awaited
    bool checkInput = false;                    // watching for Return

    // Runs the submit button's current click actions.
    void Submit();

    using BaseElementDashboard::Register;
    void Register() override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

protected:
    // Submitting calls `submit` with the field's text, then empties the field.
    void BindSubmit(std::function<void(const std::string& text)> submit);
    virtual void Focus();
    virtual void EndFocus();
    // A key of the focused entry other than Return; true when this frame's input was used.
    virtual bool HandleFocusedKey() { return false; }

private:
    engine::ListenerToken m_DeselectToken{};  // leaving the field
};

}  // namespace dashboard
