#pragma once

#include <memory>

#include "flow/Runtime/Internal/ElementType.h"
#include "flow/Runtime/Observer/UIElementCallbackEvent.h"

namespace Travion {

// The event object of every element class, made on first request. Holders of a dropped object may
// still use it, but the flow never raises it again.
class FlowObservable {
public:
    // A UI event object for a UI element class, a plain one otherwise.
    static std::shared_ptr<ElementCallbackEvent> Event(const ElementType& type);
    template <class T>
    static std::shared_ptr<ElementCallbackEvent> Event() {
        return Event(ElementType::Of<T>());
    }

    // The same object seen as a UI event object. A non-UI class is logged and gets a detached object.
    static std::shared_ptr<UIElementCallbackEvent> UIEvent(const ElementType& type);
    template <class T>
    static std::shared_ptr<UIElementCallbackEvent> UIEvent() {
        return UIEvent(ElementType::Of<T>());
    }

    // Drops the class's event object with its subscriptions and listeners; true when one existed.
    static bool ReleaseEvent(const ElementType& type);
    template <class T>
    static bool ReleaseEvent() {
        return ReleaseEvent(ElementType::Of<T>());
    }
};

}  // namespace Travion
