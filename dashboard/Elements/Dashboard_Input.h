#pragma once

#include <functional>
#include <string>

#include "dashboard/Elements/DashboardTextEntry.h"
#include "engine/ui/Canvas.h"

namespace dashboard {

using Dashboard_InputAction = std::function<void(const std::string& text)>;

// A text field with a submit button, drawn above the panel behind the shield while focused.
class Dashboard_Input : public DashboardTextEntry {
public:
    engine::Ref<engine::Canvas> canvas;  // the element's own canvas

    // Submitting calls the action with the field's text, then empties the field.
    void SetAction(Dashboard_InputAction action);

protected:
    void Focus() override;
    void EndFocus() override;
};

}  // namespace dashboard
