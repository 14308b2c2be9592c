#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/AnimationEventReceiver.h"

namespace core {

// Lets animation clips fire editor-set events by name ("RaiseEvent", "RaiseEvent2") from their event tracks.
class AnimationEventHook final : public engine::Component, public engine::AnimationEventReceiver {
public:
    AnimationEventHook();
    void RaiseEvent() { OnRaiseEvent.Raise(); }
    void RaiseEvent2() { OnRaiseEvent2.Raise(); }

    engine::Event<> OnRaiseEvent;   // fired by the clip's first event
    engine::Event<> OnRaiseEvent2;  // fired by the clip's second event
};

// Fires its event list when a clip calls "OnCompleted" at its end.
class AnimationCallback final : public engine::Component, public engine::AnimationEventReceiver {
public:
    AnimationCallback();
    void OnCompleted() { onCompleted.Raise(); }

    engine::Event<> onCompleted;  // what runs at the clip's end
};

}  // namespace core
