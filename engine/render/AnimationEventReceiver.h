#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/render/AnimationClip.h"

namespace engine {

class GameObject;

// Mixed into a component that answers clip events by name: it registers a handler per function
// name, and clip players call the handlers of every receiver on their object.
class AnimationEventReceiver {
public:
    using Handler = std::function<void(const AnimationEvent&)>;
    virtual ~AnimationEventReceiver() = default;

    // Runs the handler for the event's function name; false when this receiver has none.
    bool ReceiveAnimationEvent(const AnimationEvent& event) const;
    // Sends an event to every receiver on the object; logs an error when none handles it.
    static void Dispatch(GameObject& target, const AnimationEvent& event);

protected:
    void RegisterAnimationEvent(std::string functionName, Handler handler);

private:
    std::unordered_map<std::string, Handler> m_Handlers;  // by function name
};

}  // namespace engine
