#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/ui/GUIStyle.h"

namespace engine {

// Draws immediate-mode windows and controls during the OnGUI pass. Rectangles are in screen pixels
// from the top-left; controls inside a window stack top to bottom, inside a row left to right.
class IImmediateGui {
public:
    virtual ~IImmediateGui() = default;
    // Draws a window, runs its content, and answers its rectangle after this pass (moved by a drag).
    virtual Rect Window(int id, Rect rect, std::string_view title, const std::function<void()>& content) = 0;
    // Makes the whole current window a drag handle.
    virtual void DragWindow() = 0;
    // Answers the text after this pass's typing.
    virtual std::string TextField(std::string_view text, const GUIStyle& style) = 0;
    // True on the pass the button was pressed.
    virtual bool Button(std::string_view label, const GUIStyle& style) = 0;
    virtual void Space(float pixels) = 0;
    // Takes an equal share of the room left in the current row.
    virtual void FlexibleSpace() = 0;
    virtual void BeginHorizontal() = 0;
    virtual void EndHorizontal() = 0;
};

}  // namespace engine
