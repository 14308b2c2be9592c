#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace engine {

// Pointer ids: the mouse buttons are negative, touches use their finger id (0 and up).
inline constexpr int32_t kMouseLeft = -1;
inline constexpr int32_t kMouseRight = -2;
inline constexpr int32_t kMouseMiddle = -3;

// One pointer (a mouse button or a touch) as it stands this frame.
struct PointerState {
    int32_t id = kMouseLeft;  // mouse button or finger id
    Vector2 position;         // pixels, origin bottom-left
    Vector2 delta;            // movement this frame, pixels
    Vector2 pressPosition;    // where the current or last press began
    bool held = false;        // down now
    bool pressed = false;     // went down this frame
    bool released = false;    // went up this frame
};

// The input of the current frame. Sources write events into it; transitions are kept per frame, so a
// press and release within one frame both show.
class InputState {
public:
    // Clears this frame's transitions, text and scroll; drops touches released last frame.
    void BeginFrame();

    void PointerDown(int32_t id, Vector2 position);
    void PointerMove(int32_t id, Vector2 position);
    void PointerUp(int32_t id, Vector2 position);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void AddText(std::string_view text) { m_Text += text; }
    void AddScroll(Vector2 delta) { m_Scroll += delta; }
    void Clear();

    bool GetKey(KeyCode key) const { return Flags(key).held; }
    bool GetKeyDown(KeyCode key) const { return Flags(key).down; }
    bool GetKeyUp(KeyCode key) const { return Flags(key).up; }
    bool anyKey() const;
    bool anyKeyDown() const;
    const std::string& text() const { return m_Text; }
    Vector2 scroll() const { return m_Scroll; }
    Vector2 mousePosition() const { return m_MousePosition; }
    // The mouse button (0 left, 1 right, 2 middle), or null when it was never used.
    const PointerState* mouseButton(int button) const;
    // Touches in the order they began; a released touch stays for the frame of its release.
    const std::vector<PointerState>& touches() const { return m_Touches; }
    // The first touch when there is one, otherwise the left mouse button.
    PointerState primary() const;
    // Every pointer in use: mouse buttons first, then touches (fills `out`, reusing its storage).
    void ActivePointers(std::vector<PointerState>& out) const;

private:
    struct KeyFlags {
        bool held = false;  // down now
        bool down = false;  // went down this frame
        bool up = false;    // went up this frame
    };
    KeyFlags Flags(KeyCode key) const;
    PointerState* Find(int32_t id);
    PointerState& FindOrAdd(int32_t id);

    std::unordered_map<int32_t, KeyFlags> m_Keys;  // by key code
    PointerState m_Mouse[3];                       // left, right, middle
    bool m_MouseUsed[3] = {false, false, false};   // button seen at least once
    Vector2 m_MousePosition;                       // pixels
    std::vector<PointerState> m_Touches;           // in order of first contact
    std::string m_Text;                            // characters typed this frame (UTF-8; '\b' for backspace)
    Vector2 m_Scroll;                              // wheel movement this frame
};

}  // namespace engine
