/*
 * Ties the event names used in animation clips to the methods that raise the matching events; a
 * rename here must be made in the clips too.
 */
#include "core/Extensions/AnimationHooks.h"

namespace core {

AnimationEventHook::AnimationEventHook() {
    RegisterAnimationEvent("RaiseEvent", [this](const engine::AnimationEvent&) { RaiseEvent(); });
    RegisterAnimationEvent("RaiseEvent2", [this](const engine::AnimationEvent&) { RaiseEvent2(); });
}

AnimationCallback::AnimationCallback() {
    RegisterAnimationEvent("OnCompleted", [this](const engine::AnimationEvent&) { OnCompleted(); });
}

}  // namespace core
