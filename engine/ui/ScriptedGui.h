#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/IImmediateGui.h"

namespace engine {

// Immediate-mode GUI without a window: keeps what each window drew in its last pass, and plays
// scripted typing, presses and drags into the next pass.
class ScriptedGui final : public IImmediateGui {
public:
    enum class ControlKind { TextField, Button, Space, FlexibleSpace, BeginHorizontal, EndHorizontal };
    struct Control {
        ControlKind kind;
        std::string text;   // the field's text or the button's label
        GUIStyle style;     // text fields and buttons
        float pixels = 0;   // spaces
    };
    struct DrawnWindow {
        Rect rect;
        std::string title;
        bool draggable = false;
        std::vector<Control> controls;  // in drawing order
    };

    // The next text field drawn shows this text.
    void Type(std::string text) { m_Typed = std::move(text); }
    // The next button drawn with this label reports a press.
    void Press(std::string label) { m_Pressed = std::move(label); }
    // The next window that is a drag handle moves by this many pixels.
    void DragBy(Vector2 delta) { m_Drag = delta; }
    // What the window drew in its last pass, or none.
    const DrawnWindow* window(int id) const;

    Rect Window(int id, Rect rect, std::string_view title, const std::function<void()>& content) override;
    void DragWindow() override;
    std::string TextField(std::string_view text, const GUIStyle& style) override;
    bool Button(std::string_view label, const GUIStyle& style) override;
    void Space(float pixels) override;
    void FlexibleSpace() override;
    void BeginHorizontal() override;
    void EndHorizontal() override;

private:
    void Add(Control control);

    std::map<int, DrawnWindow> m_Windows;  // by id
    DrawnWindow* m_Current = nullptr;      // the window being drawn
    std::optional<std::string> m_Typed;
    std::optional<std::string> m_Pressed;
    std::optional<Vector2> m_Drag;
};

}  // namespace engine
