#pragma once

namespace engine {

class InputState;

// Feeds device input into the frame's state; polled once at the start of every frame.
class IInputSource {
public:
    virtual ~IInputSource() = default;
    virtual void Poll(InputState& state) = 0;
};

}  // namespace engine
