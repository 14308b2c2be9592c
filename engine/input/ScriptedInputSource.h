#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/IInputSource.h"
#include "engine/input/InputState.h"

namespace engine {

// Input played from a script: each step happens at a given frame (Time::frameCount). Steps whose
// frame has come are applied in the order they were added.
class ScriptedInputSource final : public IInputSource {
public:
    void Press(int64_t frame, Vector2 position, int32_t pointerId = kMouseLeft);
    void Move(int64_t frame, Vector2 position, int32_t pointerId = kMouseLeft);
    void Release(int64_t frame, Vector2 position, int32_t pointerId = kMouseLeft);
    // Press at frame, release at frame + 1 at the same place.
    void Tap(int64_t frame, Vector2 position, int32_t pointerId = kMouseLeft);
    // Press at `from` on frame, one move per frame in `steps` equal parts, release on the last.
    void Drag(int64_t frame, Vector2 from, Vector2 to, int steps, int32_t pointerId = kMouseLeft);
    void KeyDown(int64_t frame, KeyCode key);
    void KeyUp(int64_t frame, KeyCode key);
    // Down at frame, up at frame + 1.
    void KeyPress(int64_t frame, KeyCode key);
    void Type(int64_t frame, std::string text);
    void Scroll(int64_t frame, Vector2 delta);

    bool finished() const { return m_Next >= m_Steps.size(); }
    void Poll(InputState& state) override;

private:
    struct Step {
        int64_t frame;                           // frame on which it applies
        std::function<void(InputState&)> apply;  // the event
    };
    void Add(int64_t frame, std::function<void(InputState&)> apply);

    std::vector<Step> m_Steps;  // sorted by frame, stable
    size_t m_Next = 0;          // first step not applied
};

}  // namespace engine
