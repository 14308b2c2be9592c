/*
 * Records the controls each window draws and hands pending typing, presses and drags to the next
 * call that accepts them, which uses them up. Window makes its record current while the content
 * callback runs, and Add appends to that record or drops the control if there is none.
 */
#include "engine/ui/ScriptedGui.h"

namespace engine {

const ScriptedGui::DrawnWindow* ScriptedGui::window(int id) const {
    const auto found = m_Windows.find(id);
    return found == m_Windows.end() ? nullptr : &found->second;
}

Rect ScriptedGui::Window(int id, Rect rect, std::string_view title, const std::function<void()>& content) {
    // Each pass replaces the window's record. Map entries stay in place on insertion, so the
    // reference survives nested windows being added.
    DrawnWindow& drawn = m_Windows[id];
    drawn = DrawnWindow{rect, std::string(title), false, {}};
    DrawnWindow* outer = m_Current;
    m_Current = &drawn;
    if (content) content();
    m_Current = outer;
    return drawn.rect;
}

void ScriptedGui::DragWindow() {
    if (!m_Current) return;
    m_Current->draggable = true;
    if (!m_Drag) return;
    // The moved rect reaches the caller as Window's return value.
    m_Current->rect.x += m_Drag->x;
    m_Current->rect.y += m_Drag->y;
    m_Drag.reset();
}

void ScriptedGui::Add(Control control) {
    if (m_Current) m_Current->controls.push_back(std::move(control));
}

std::string ScriptedGui::TextField(std::string_view text, const GUIStyle& style) {
    std::string shown(text);
    if (m_Typed) {
        shown = std::move(*m_Typed);
        m_Typed.reset();
    }
    Add({ControlKind::TextField, shown, style});
    return shown;
}

bool ScriptedGui::Button(std::string_view label, const GUIStyle& style) {
    Add({ControlKind::Button, std::string(label), style});
    // A press with another label stays pending until a matching button is drawn.
    if (!m_Pressed || *m_Pressed != label) return false;
    m_Pressed.reset();
    return true;
}

void ScriptedGui::Space(float pixels) { Add({ControlKind::Space, {}, {}, pixels}); }
void ScriptedGui::FlexibleSpace() { Add({ControlKind::FlexibleSpace, {}, {}}); }
void ScriptedGui::BeginHorizontal() { Add({ControlKind::BeginHorizontal, {}, {}}); }
void ScriptedGui::EndHorizontal() { Add({ControlKind::EndHorizontal, {}, {}}); }

}  // namespace engine
