#pragma once

#include "engine/core/Event.h"
#include "services/Core/Utility/EventBus/IEventBinding.h"

namespace Morvik {

// A subscription identified by its object: two bindings with the same callback are two subscriptions.
// Each list starts with the callback given, the other list with the do-nothing callback of T.
template <class T>
class EventBinding : public IEventBinding<T> {
public:
    using typename IEventBinding<T>::Callbacks;
    using typename IEventBinding<T>::NoArgsCallbacks;
    using Callback = typename Callbacks::Listener;
    using NoArgsCallback = typename NoArgsCallbacks::Listener;

    explicit EventBinding(Callback callback) {
        onEvent.Add(std::move(callback));
        onEventNoArgs.Add(&NothingNoArgs);
    }
    explicit EventBinding(NoArgsCallback callback) {
        onEvent.Add(&Nothing);
        onEventNoArgs.Add(std::move(callback));
    }

    const Callbacks& OnEvent() const override { return onEvent; }
    void SetOnEvent(Callbacks callbacks) override { onEvent = std::move(callbacks); }
    const NoArgsCallbacks& OnEventNoArgs() const override { return onEventNoArgs; }
    void SetOnEventNoArgs(NoArgsCallbacks callbacks) override { onEventNoArgs = std::move(callbacks); }

    // A callback added twice is held twice; Remove takes out its last occurrence.
    void Add(Callback callback) { onEvent.Add(std::move(callback)); }
    void Remove(const Callback& callback) { onEvent.Remove(callback); }
    void Add(NoArgsCallback callback) { onEventNoArgs.Add(std::move(callback)); }
    void Remove(const NoArgsCallback& callback) { onEventNoArgs.Remove(callback); }

private:
    // Shared by every binding of T.
    static void Nothing(const T&) {}
    static void NothingNoArgs() {}

    Callbacks onEvent;              // callbacks taking the event, in order of addition
    NoArgsCallbacks onEventNoArgs;  // callbacks taking nothing, in order of addition
};

}  // namespace Morvik
