#pragma once

#include <exception>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace engine {

// Sends an event to the live components of an object that implement a handler interface.
class ExecuteEvents {
public:
    // Calls `send(handler)` on every active, enabled handler of the object; answers whether there was one.
    // A handler that throws is logged and the others still run.
    template <class Handler, class F>
    static bool Execute(GameObject* target, F&& send) {
        if (!target) return false;
        std::vector<Ref<Component>> components;
        for (Component* c : target->Components())
            if (dynamic_cast<Handler*>(c)) components.emplace_back(c);
        bool handled = false;
        for (const Ref<Component>& ref : components) {
            Component* c = ref.Get();
            if (!c || !c->isActiveAndEnabled()) continue;
            handled = true;
            try {
                send(*dynamic_cast<Handler*>(c));
            } catch (const std::exception& e) {
                Debug::LogException(e, c);
            }
        }
        return handled;
    }

    // The object on or above the target that has a live handler, or null.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* target) {
        for (Transform* t = target ? target->transform() : nullptr; t; t = t->parent())
            if (CanHandle<Handler>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    // Sends to the first object on or above the target that handles the event; answers that object.
    template <class Handler, class F>
    static GameObject* ExecuteHierarchy(GameObject* target, F&& send) {
        GameObject* handler = GetEventHandler<Handler>(target);
        if (handler) Execute<Handler>(handler, send);
        return handler;
    }

    template <class Handler>
    static bool CanHandle(const GameObject* target) {
        for (Component* c : target->Components())
            if (dynamic_cast<Handler*>(c) && c->isActiveAndEnabled()) return true;
        return false;
    }
};

}  // namespace engine
