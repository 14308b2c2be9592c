/*
 * Raises the event inside Execute itself and hands back an empty tween.
 */
#include "core/TweenAnimation/Feedback/CallbackFeedback.h"

namespace core {

engine::Tween CallbackFeedback::EventFeedback::Execute(float) {
    Callback.Raise();
    return {};
}

}  // namespace core
