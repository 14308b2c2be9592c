#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "services/Core/Utility/EventBus/EventBus.h"
#include "services/Core/Utility/TypeNames.h"

namespace Morvik {

// One bus as the start-up list holds it.
struct EventBusHandle {
    std::function<void()> clear;  // empties the bus
};

// Lists the event types of the game's own modules and their buses at start-up.
class EventBusUtil {
public:
    static const std::vector<engine::TypeInfo>& EventTypes() { return eventTypes; }
    static const std::vector<EventBusHandle>& EventBusTypes() { return eventBusTypes; }

    // Lets Initialize reach the bus of an event type declared in a game module (T must be in the type
    // registry, implementing "Morvik.IEvent").
    template <class T>
    static void DeclareBus() {
        busFactories[TypeNames::Full<T>()] = [] { return EventBusHandle{&EventBus<T>::Clear}; };
    }

    // Start-up, before the first scene: the event types of the main and first-pass modules and their buses.
    static void Initialize();
    static void ClearAllBuses();

private:
    static inline std::vector<engine::TypeInfo> eventTypes;   // event types of the game's modules
    static inline std::vector<EventBusHandle> eventBusTypes;  // the bus of each listed type
    static inline std::unordered_map<std::string, std::function<EventBusHandle()>>
        busFactories;  // by full name
};

}  // namespace Morvik
