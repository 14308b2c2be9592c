#pragma once

#include <memory>

#include "services/Core/Utility/EventBus/EventBus.h"

namespace Morvik {

// Shorthands over the bus of a binding's or an event's type.
class IEventExtension {
public:
    template <class B>
    static void Listen(const std::shared_ptr<B>& binding) {
        EventBus<typename B::EventType>::Register(binding);
    }
    template <class B>
    static void UnListen(const std::shared_ptr<B>& binding) {
        EventBus<typename B::EventType>::Deregister(binding);
    }
    template <class T>
    static void Raise(T event) {
        EventBus<T>::Raise(std::move(event));
    }
};

}  // namespace Morvik
