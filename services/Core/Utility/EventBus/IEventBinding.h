#pragma once

#include "engine/core/Event.h"

namespace Morvik {

// One subscription to the bus of T: callbacks taking the event and callbacks taking nothing.
template <class T>
class IEventBinding {
public:
    using EventType = T;
    using Callbacks = engine::Event<const T&>;
    using NoArgsCallbacks = engine::Event<>;

    virtual ~IEventBinding() = default;
    virtual const Callbacks& OnEvent() const = 0;
    virtual void SetOnEvent(Callbacks callbacks) = 0;
    virtual const NoArgsCallbacks& OnEventNoArgs() const = 0;
    virtual void SetOnEventNoArgs(NoArgsCallbacks callbacks) = 0;
};

}  // namespace Morvik
