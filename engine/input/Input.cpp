/*
 * Answers game code's input queries from one shared InputState, which an installed source refills
 * at the start of each frame. The first access to the globals hooks Poll into the frame start, and
 * Poll opens the new frame before the source writes its events. Touches are stored as plain
 * pointers and get their phase only when asked for.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/core/ResettableState.h"

namespace engine {

namespace {
struct InputGlobals {
    InputState state;                      // the current frame
    std::shared_ptr<IInputSource> source;  // polled every frame
    bool touchSupported = false;           // the device has a touch screen
};

InputGlobals& Globals() {
    // A static initialiser runs once, so Poll is hooked a single time however often the globals
    // are fetched.
    static const bool hooked = (Engine::AddPhaseHook(FramePhase::FrameStart, [] { Input::Poll(); }), true);
    (void)hooked;
    return ResettableState<InputGlobals>();
}
}  // namespace

InputState& Input::State() {
    return Globals().state;
}

void Input::SetSource(std::shared_ptr<IInputSource> source) {
    Globals().source = std::move(source);
}

IInputSource* Input::source() {
    return Globals().source.get();
}

void Input::Poll() {
    InputGlobals& g = Globals();
    // Must come before the source is polled: run afterwards, it would wipe the presses, text and
    // scroll just written.
    g.state.BeginFrame();
    if (g.source) g.source->Poll(g.state);
}

Vector3 Input::mousePosition() {
    const Vector2 p = State().mousePosition();
    return {p.x, p.y, 0.0f};
}

bool Input::GetMouseButton(int button) {
    const PointerState* p = State().mouseButton(button);
    // The pointer is null for a button never used or outside 0 to 2, which reads as not held.
    return p && p->held;
}

bool Input::GetMouseButtonDown(int button) {
    const PointerState* p = State().mouseButton(button);
    return p && p->pressed;
}

bool Input::GetMouseButtonUp(int button) {
    const PointerState* p = State().mouseButton(button);
    return p && p->released;
}

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches();
    if (index < 0 || index >= static_cast<int>(touches.size())) return {};
    const PointerState& p = touches[static_cast<size_t>(index)];
    // The order of the tests decides the phase: a finger that lands and slides in one frame is
    // Began, and one that slides as it lifts is Ended, although both have a movement.
    TouchPhase phase = TouchPhase::Stationary;
    if (p.pressed) {
        phase = TouchPhase::Began;
    } else if (p.released) {
        phase = TouchPhase::Ended;
    } else if (p.delta.sqrMagnitude() > 0.0f) {
        phase = TouchPhase::Moved;
    }
    return {p.id, p.position, p.delta, phase};
}

bool Input::touchSupported() {
    return Globals().touchSupported;
}

void Input::SetTouchSupported(bool supported) {
    Globals().touchSupported = supported;
}

}  // namespace engine
