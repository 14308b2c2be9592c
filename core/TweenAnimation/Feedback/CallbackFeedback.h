#pragma once

#include "core/TweenAnimation/Feedback/BaseFeedback.h"
#include "engine/core/Event.h"

namespace core {

// Steps without a target.
class CallbackFeedback : public BaseFeedback {
public:
    class EventFeedback;
};

// Raises its event; meant as an instant step so that it fires at its time in the timeline.
class CallbackFeedback::EventFeedback : public CallbackFeedback {
public:
    engine::Tween Execute(float timeScale) override;

    engine::Event<> Callback;  // raised when the step runs
};

}  // namespace core
