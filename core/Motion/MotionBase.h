#pragma once

#include "engine/tween/Tween.h"

namespace core {

// One item of a motion timeline. Execute applies the item's start values at once and returns its tween
// (or none). An item's tweens refer to the item, so it must outlive them; its container stops them
// when it is disabled.
class MotionBase {
public:
    virtual ~MotionBase() = default;
    virtual engine::Tween Execute(float timeScale) = 0;

    bool isCallback = false;  // the item runs as a callback at its time
    bool active = true;       // inactive items are left out
    float timeStart = 0.0f;   // seconds before scaling
    float duration = 0.0f;    // seconds before scaling
};

}  // namespace core
