#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/IInputSource.h"
#include "engine/input/InputState.h"

namespace engine {

// A touch as the engine reports it.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
struct Touch {
    int32_t fingerId = 0;   // stable while the finger is down
    Vector2 position;       // pixels
    Vector2 deltaPosition;  // movement this frame
    TouchPhase phase = TouchPhase::Began;
};

// The frame's input, read by game code. A source is polled at the start of every frame.
class Input {
public:
    // Installs the source that feeds input (a scripted one in tests, the window's on the desktop).
    static void SetSource(std::shared_ptr<IInputSource> source);
    static IInputSource* source();

    static bool GetKey(KeyCode key) { return State().GetKey(key); }
    static bool GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }
    static bool anyKey() { return State().anyKey(); }
    static bool anyKeyDown() { return State().anyKeyDown(); }
    // Characters typed this frame, UTF-8; a backspace reads as '\b', Return as '\n'.
    static const std::string& inputString() { return State().text(); }

    static Vector3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mouseScrollDelta() { return State().scroll(); }

    static int touchCount() { return static_cast<int>(State().touches().size()); }
    // The touch at index i; a default touch when out of range.
    static Touch GetTouch(int index);
    static bool touchSupported();
    static void SetTouchSupported(bool supported);

    // The primary pointer: the first touch, otherwise the left mouse button.
    static PointerState pointer() { return State().primary(); }

    static const InputState& state() { return State(); }

    // Runs at the start of every frame (registered on first use).
    static void Poll();

private:
    static InputState& State();
};

}  // namespace engine
