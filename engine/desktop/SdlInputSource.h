#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/desktop/DesktopSteering.h"
#include "engine/input/IInputSource.h"
#include "engine/input/InputState.h"

union SDL_Event;

namespace engine {

// Window input for the engine: the left mouse button is the primary pointer, SDL touches are
// fingers, keys map onto KeyCode, typed text feeds input fields (Backspace and Return included).
// Events are queued as they arrive and applied when the frame polls. The arrow keys and the mouse held
// outside the UI steer as DesktopSteering says.
class SdlInputSource final : public IInputSource {
public:
    // Mouse events come in window points from the top-left; the engine wants framebuffer pixels from
    // the bottom-left.
    void SetGeometry(Vector2Int windowPoints, Vector2Int pixels);
    // Queues an input event; false when the event is not input.
    bool Handle(const SDL_Event& event);
    // Lets go of every held key, button and finger at the next poll (the window lost focus).
    void ReleaseAll();
    void Poll(InputState& state) override;

private:
    enum class Kind { Down, Move, Up, KeyDown, KeyUp, Text, Scroll };
    struct Pending {
        Kind kind = Kind::Move;          // what happened
        int32_t pointer = kMouseLeft;    // pointer id for pointer events
        Vector2 position;                // pixels, bottom-left origin (or scroll delta)
        KeyCode key = KeyCode::None;     // for key events
        std::string text;                // for text events
    };
    Vector2 FromWindow(float x, float y) const;
    Vector2 FromNormalised(float x, float y) const;
    int32_t FingerDown(int64_t sdlFinger);
    int32_t FingerOf(int64_t sdlFinger) const;
    // The steering movement added to a mouse pointer's position.
    Vector2 MouseOffset(int32_t pointer) const;

    std::vector<Pending> m_Queue;                 // events since the last poll
    std::map<int64_t, int32_t> m_Fingers;         // SDL finger id -> engine finger id
    std::vector<KeyCode> m_HeldKeys;              // keys down, for ReleaseAll
    std::vector<int32_t> m_HeldPointers;          // pointers down, for ReleaseAll
    Vector2 m_LastMouse;                          // last mouse position in pixels
    Vector2Int m_WindowPoints{1, 1};              // window size in points
    Vector2Int m_Pixels{1, 1};                    // framebuffer size in pixels
    DesktopSteering m_Steering;                   // arrow keys and mouse halves as a sideways drag
};

}  // namespace engine
