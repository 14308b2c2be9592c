#pragma once

#include "engine/tween/Tween.h"

namespace core {

// One step of a feedback timeline. Execute applies the step's starting values at once and returns its
// tween with every duration multiplied by timeScale (an instant step returns none). A step's tweens
// refer to the step, so it must outlive them; its timeline kills them when it is disabled.
class BaseFeedback {
public:
    virtual ~BaseFeedback() = default;
    virtual engine::Tween Execute(float timeScale) = 0;

    static constexpr float kInstant = -1.0f;  // duration of a step that runs as a callback at its time

    bool active = true;      // inactive steps are left out
    float timeStart = 0.0f;  // seconds from the start of the timeline, before scaling
    float duration = 0.0f;   // seconds before scaling; kInstant for an instant step
};

}  // namespace core
