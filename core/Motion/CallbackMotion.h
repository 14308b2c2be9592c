#pragma once

#include "core/Motion/MotionBase.h"
#include "engine/core/Event.h"

namespace core {

// Items without a target.
class CallbackMotion : public MotionBase {
public:
    class VoidEventMotion;
};

// Raises its event at its time in the timeline.
class CallbackMotion::VoidEventMotion : public CallbackMotion {
public:
    VoidEventMotion() { isCallback = true; }
    engine::Tween Execute(float timeScale) override;

    engine::Event<> callback;  // raised when the item runs
};

}  // namespace core
