/*
 * Matches the event types found in the registry with the factories stored by DeclareBus, both
 * keyed by full name. DeclareBus must therefore run before Initialize, and ClearAllBuses reaches
 * only the buses listed there.
 */
#include "services/Core/Utility/EventBus/EventBusUtil.h"

#include "engine/log/Debug.h"
#include "services/Core/Utility/PredefinedAssemblyUtil.h"

namespace Morvik {

void EventBusUtil::Initialize() {
    eventTypes = PredefinedAssemblyUtil::GetTypes(TypeNames::Full<IEvent>());
    // Emptied first so that a second run does not list buses twice.
    eventBusTypes.clear();
    for (const engine::TypeInfo& type : eventTypes) {
        auto factory = busFactories.find(type.fullName);
        // A type without a declared bus stays in eventTypes, so the two lists need not line up by
        // index.
        if (factory == busFactories.end()) continue;
        eventBusTypes.push_back(factory->second());
        engine::Debug::Log("Initialized EventBus<" + type.shortName + ">");
    }
}

void EventBusUtil::ClearAllBuses() {
    engine::Debug::Log("Clearing all buses...");
    for (const EventBusHandle& bus : eventBusTypes) bus.clear();
}

}  // namespace Morvik
