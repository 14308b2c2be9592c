#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

class btDispatcher;

namespace engine {

class Collider;
class PhysicsWorld;

// Turns the touching pairs of each step into enter, stay and exit callbacks, pair by pair in instance id
// order, to the components of both colliders' objects and of their rigid bodies' objects.
class ContactReporter {
public:
    // Reads the step's manifolds and sends the callbacks.
    void Report(btDispatcher& dispatcher, const PhysicsWorld& world);
    // A removed collider leaves its pairs quietly: no exit callback.
    void Forget(const Collider& collider);
    void Clear() { m_Touching.clear(); }

private:
    // A pair that touched in the last step.
    struct PairState {
        int32_t idA = 0;  // lower instance id
        int32_t idB = 0;  // higher instance id
        Ref<Collider> a;  // that collider
        Ref<Collider> b;  // the other
        bool trigger = false;
    };

    std::vector<PairState> m_Touching;  // pairs touching after the last step, by instance ids
};

}  // namespace engine
