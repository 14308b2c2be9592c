#pragma once

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/log/Debug.h"
#include "services/Core/Utility/EventBus/IEvent.h"
#include "services/Core/Utility/EventBus/IEventBinding.h"
#include "services/Core/Utility/TypeNames.h"

namespace Morvik {

class EventBusUtil;

// The bus of one event type: bindings in registration order, each at most once. Lives from its first
// use to the end of the process. Main thread only.
template <class T>
class EventBus {
    static_assert(std::is_base_of_v<IEvent, T>, "bus events derive from IEvent");

public:
    using Binding = std::shared_ptr<IEventBinding<T>>;

    static void Register(const Binding& binding) {
        if (!binding || Contains(*Bindings(), binding)) return;
        auto next = std::make_shared<List>(*Bindings());
        next->push_back(binding);
        Bindings() = std::move(next);
    }
    static void Deregister(const Binding& binding) {
        if (!binding || !Contains(*Bindings(), binding)) return;
        auto next = std::make_shared<List>(*Bindings());
        std::erase(*next, binding);
        Bindings() = std::move(next);
    }
    // Delivers to a snapshot of the bindings; a binding deregistered during the raise is skipped, a
    // failing callback is logged and ends only its own list.
    static void Raise(T event) {
        const std::shared_ptr<const List> snapshot = Bindings();
        for (const Binding& binding : *snapshot) {
            if (!Contains(*Bindings(), binding)) continue;
            try {
                binding->OnEvent().Raise(event);
            } catch (const std::exception& e) {
                engine::Debug::LogError("Error in event handler for " + TypeNames::Short<T>() + ": " +
                                        e.what());
            } catch (...) {
                engine::Debug::LogError("Error in event handler for " + TypeNames::Short<T>() + ": " +
                                        std::string(engine::Debug::kUnknownException));
            }
            try {
                binding->OnEventNoArgs().Raise();
            } catch (const std::exception& e) {
                engine::Debug::LogError("Error in no-args event handler for " + TypeNames::Short<T>() + ": " +
                                        e.what());
            } catch (...) {
                engine::Debug::LogError("Error in no-args event handler for " + TypeNames::Short<T>() + ": " +
                                        std::string(engine::Debug::kUnknownException));
            }
        }
    }

private:
    friend class EventBusUtil;
    using List = std::vector<Binding>;

    static void Clear() {
        engine::Debug::Log("Clearing " + TypeNames::Short<T>() + " bindings");
        Bindings() = std::make_shared<const List>();
    }
    static bool Contains(const List& list, const Binding& binding) {
        return std::find(list.begin(), list.end(), binding) != list.end();
    }
    // Copy-on-write, so a raise keeps walking the set it started with.
    static std::shared_ptr<const List>& Bindings() {
        static std::shared_ptr<const List> bindings = std::make_shared<const List>();
        return bindings;
    }
};

}  // namespace Morvik
