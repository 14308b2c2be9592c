#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class InputState;

// Steering on the desktop in the form of the phone's: the race follows a held pointer's sideways movement,
// so the left and right arrow keys, or the mouse held on the left or right half of the window, move a held
// pointer sideways at a steady speed. The arrow keys (up included, which only holds) hold a finger of their
// own, pressed at a spot of the window with no UI under it; the mouse moves only when its press began outside
// the UI. Presses on the UI stay plain clicks.
class DesktopSteering {
public:
    static constexpr int32_t kFingerId = 1000;      // the arrow keys' finger, clear of the device's
    static constexpr float kWidthsPerSecond = 0.3f;  // sideways speed, in window widths per second
    static constexpr Vector2 kFingerSpot{0.5f, 0.3f};  // where that finger presses, as fractions of the window

    // An arrow key went down or up; other keys are ignored.
    void KeyChanged(KeyCode key, bool down);
    // The left button went down at a pixel position (bottom-left origin).
    void MousePressed(Vector2 position);
    void MouseReleased();
    // What to add to the mouse's real position while it steers.
    Vector2 mouseOffset() const { return m_MouseOffset; }

    // Moves the steering pointers on by dt seconds in a window of the given pixel size and writes them into the
    // frame's state; mouse is the mouse's real position.
    void Advance(InputState& state, float dt, Vector2 mouse, Vector2Int pixels);

private:
    bool OverUi(Vector2 position);
    int32_t KeyDirection() const;

    bool m_Left = false;               // left arrow held
    bool m_Right = false;              // right arrow held
    bool m_Up = false;                 // up arrow held
    bool m_FingerDown = false;         // the keys' finger is pressed
    Vector2 m_Finger;                  // its position, pixels
    bool m_MouseSteers = false;        // the held mouse press began outside the UI
    Vector2 m_MouseOffset;             // the mouse's sideways movement so far, pixels
    std::vector<RaycastResult> m_Hits;  // UI under a press (storage kept)
};

}  // namespace engine
