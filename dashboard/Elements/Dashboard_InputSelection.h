#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dashboard/Elements/DashboardTextEntry.h"

namespace dashboard {

using Dashboard_InputSelectionAction =
    std::function<void(const std::string& choice, const std::string& text)>;

// A choice list plus a text field with a submit button. While focused through its shortcut, Tab
// steps the choice and Return submits.
class Dashboard_InputSelection : public DashboardTextEntry {
public:
    engine::Ref<engine::Button> buttonSelection;  // steps through the choices
    engine::Ref<engine::Text> currentSelection;   // shows the current choice

    // Stores the choices and shows the first; the choice button steps them.
    void SetSelection(std::vector<std::string> choices);
    // Submitting calls the action with the current choice and the field's text, then empties the field.
    void SetAction(Dashboard_InputSelectionAction action);
    // The next choice, after the last the first again.
    void NextSelection();

protected:
    bool HandleFocusedKey() override;

private:
    void ShowSelection();
    std::string CurrentChoice() const;

    std::vector<std::string> m_Selection;  // the choices
    int m_CurrentSelectionIndex = 0;
};

}  // namespace dashboard
