/*
 * Forwards the static immediate-mode calls to one shared backend, held with the skin in a state
 * created on first use. A ScriptedGui serves until SetBackend installs another.
 */
#include "engine/ui/GUI.h"

#include "engine/ui/ScriptedGui.h"

namespace engine {

namespace {

struct GuiState {
    GUISkin skin;
    std::shared_ptr<IImmediateGui> backend = std::make_shared<ScriptedGui>();
};

GuiState& State() {
    static GuiState state;
    return state;
}

}  // namespace

GUISkin& GUI::skin() { return State().skin; }

Rect GUI::Window(int id, Rect rect, const std::function<void(int)>& content, std::string_view title) {
    // The wrapper supplies the window's id and tolerates an empty callback, which would throw if
    // called. It captures by reference, so it is valid only during this call.
    return backend().Window(id, rect, title, [&] {
        if (content) content(id);
    });
}

void GUI::DragWindow() { backend().DragWindow(); }

void GUI::SetBackend(std::shared_ptr<IImmediateGui> backend) {
    // Replacing a null keeps the dereference in backend() valid. References taken from backend()
    // earlier must not be kept across this call.
    State().backend = backend ? std::move(backend) : std::make_shared<ScriptedGui>();
}

IImmediateGui& GUI::backend() { return *State().backend; }

std::string GUILayout::TextField(std::string_view text, const GUIStyle& style) {
    return GUI::backend().TextField(text, style);
}
bool GUILayout::Button(std::string_view label, const GUIStyle& style) { return GUI::backend().Button(label, style); }
void GUILayout::Space(float pixels) { GUI::backend().Space(pixels); }
void GUILayout::FlexibleSpace() { GUI::backend().FlexibleSpace(); }
void GUILayout::BeginHorizontal() { GUI::backend().BeginHorizontal(); }
void GUILayout::EndHorizontal() { GUI::backend().EndHorizontal(); }

}  // namespace engine
