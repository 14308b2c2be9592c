/*
 * Keeps one event object per element type in a map held in resettable state. Keys are addresses of
 * ElementType objects, so a type must be represented by a single object that outlives its entry.
 * Ownership is shared with callers: after ReleaseEvent they can keep the old object, while the
 * next request builds a new one.
 */
#include "flow/Runtime/Observer/FlowObservable.h"

#include <map>

#include "engine/core/ResettableState.h"
#include "flow/Runtime/Internal/ErrorHandle.h"

namespace Travion {
namespace {

struct ObservedEvents {
    std::map<const ElementType*, std::shared_ptr<ElementCallbackEvent>>
        events;  // callback events by element type
};

std::map<const ElementType*, std::shared_ptr<ElementCallbackEvent>>& CallbackEvents() {
    return engine::ResettableState<ObservedEvents>().events;
}

}  // namespace

std::shared_ptr<ElementCallbackEvent> FlowObservable::Event(const ElementType& type) {
    auto& events = CallbackEvents();
    auto& slot = events[&type];
    if (!slot) {
        if (type.isUI) {
            slot = std::make_shared<UIElementCallbackEvent>();
        } else {
            slot = std::make_shared<ElementCallbackEvent>();
        }
    }
    return slot;
}

std::shared_ptr<UIElementCallbackEvent> FlowObservable::UIEvent(const ElementType& type) {
    if (!type.isUI) {
        ErrorHandle::LogError("Element type " + type.name + " is not a user interface element");
        // This object is not put in the map, so each such call gives a different one.
        return std::make_shared<UIElementCallbackEvent>();
    }
    // The cast is unchecked and relies on Event making a UIElementCallbackEvent whenever isUI is
    // set.
    return std::static_pointer_cast<UIElementCallbackEvent>(Event(type));
}

bool FlowObservable::ReleaseEvent(const ElementType& type) {
    return CallbackEvents().erase(&type) > 0;
}

}  // namespace Travion
