/*
 * Routes a clip event to handlers registered by function name. Dispatch offers the event to every
 * receiver component on an object, and each receiver looks the name up in its own map.
 */
#include "engine/render/AnimationEventReceiver.h"

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

namespace engine {

bool AnimationEventReceiver::ReceiveAnimationEvent(const AnimationEvent& event) const {
    auto it = m_Handlers.find(event.functionName);
    if (it == m_Handlers.end()) return false;
    const Handler handler = it->second;  // the handler may re-register while it runs
    handler(event);
    return true;
}

void AnimationEventReceiver::RegisterAnimationEvent(std::string functionName, Handler handler) {
    // Registering a name again replaces its earlier handler.
    m_Handlers[std::move(functionName)] = std::move(handler);
}

void AnimationEventReceiver::Dispatch(GameObject& target, const AnimationEvent& event) {
    // Handlers may add, remove or destroy components, so the loop walks a list of references taken
    // beforehand; a destroyed entry yields null and is skipped.
    std::vector<Ref<Component>> components;
    for (Component* component : target.Components()) components.emplace_back(component);
    bool handled = false;
    for (const Ref<Component>& ref : components) {
        const auto* receiver = dynamic_cast<const AnimationEventReceiver*>(ref.Get());
        // There is no early exit: several components may handle the same event.
        if (receiver && receiver->ReceiveAnimationEvent(event)) handled = true;
    }
    if (!handled)
        Debug::LogError(fmt::format("AnimationEvent '{}' has no receiver", event.functionName), &target);
}

}  // namespace engine
