#pragma once

#include "engine/core/Engine.h"

namespace engine {

// Process-wide state of type T, made on first use, that goes back to T{} on every engine reset. There is
// one per type, so T is a struct of its own owner, never a shared type such as a vector or an optional.
template <class T>
T& ResettableState() {
    static T state;
    static const bool hooked = (Engine::AddResetHook([] { state = T{}; }), true);
    (void)hooked;
    return state;
}

}  // namespace engine
