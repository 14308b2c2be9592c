#pragma once

#include <functional>

#include "engine/tween/TweenNode.h"

namespace engine {

// A tween whose start and look are given as functions: start runs when the tween starts, apply gets the
// eased progress of each loop. Shakes, punches, jumps, paths and rotations are built on it.
class CustomTween final : public TweenNode {
public:
    CustomTween(float duration, std::function<void()> start, std::function<void(float)> apply)
        : TweenNode(duration), m_Start(std::move(start)), m_Apply(std::move(apply)) {}

protected:
    void Startup() override {
        if (m_Start) m_Start();
    }
    void Render(float position, int, bool) override { m_Apply(EasedFraction(position)); }

private:
    std::function<void()> m_Start;       // reads start values
    std::function<void(float)> m_Apply;  // shows an eased progress
};

}  // namespace engine
