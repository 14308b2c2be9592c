#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collision.h"

class btDispatcher;

namespace engine {

class Collider;
class Component;
class GameObject;
class PhysicsWorld;
struct PhysicsBody;
struct PhysicsShape;

// Turns the touching pairs of each step into enter, stay and exit callbacks, pair by pair in instance id
// order, to the components of both colliders' objects and of their rigid bodies' objects. Its buffers keep
// their room from step to step, so a steady scene reports without allocating.
class ContactReporter {
public:
    // Reads the step's manifolds and sends the callbacks.
    void Report(btDispatcher& dispatcher, const PhysicsWorld& world);
    // A removed collider leaves its pairs quietly: no exit callback.
    void Forget(const Collider& collider);
    void Clear();

private:
    enum class Phase { Enter, Stay, Exit };

    // A pair that touched in the last step.
    struct PairState {
        int32_t idA = 0;  // lower instance id
        int32_t idB = 0;  // higher instance id
        Ref<Collider> a;  // that collider
        Ref<Collider> b;  // the other
        bool trigger = false;
    };

    // Everything the world knows about one touching collider pair in a step.
    struct ContactRecord {
        Collider* a = nullptr;             // lower instance id
        Collider* b = nullptr;             // higher instance id
        bool trigger = false;              // one of them is a trigger
        PhysicsBody* bodyA = nullptr;      // a's rigid body
        PhysicsBody* bodyB = nullptr;      // b's rigid body
        std::vector<ContactPoint> points;  // oriented for a; one empty point marks a trigger overlap
        Vector3 impulseOnA;                // solver impulse on a
    };

    // One callback for both sides of a pair.
    struct PendingEvent {
        Phase phase = Phase::Enter;
        bool trigger = false;
        Ref<Collider> a;
        Ref<Collider> b;
        Collision forA;  // what a's components receive
        Collision forB;  // what b's components receive
    };

    void Gather(btDispatcher& dispatcher, const PhysicsWorld& world);
    ContactRecord& RecordFor(const PhysicsShape& a, const PhysicsShape& b, bool trigger);
    void Compare();
    PendingEvent& AddEvent(Phase phase, bool trigger, Collider* a, Collider* b);
    void AddExit(const PairState& gone);
    static void CallHook(Component& c, const PendingEvent& e, Collider& other, const Collision& collision);
    void Send(const PendingEvent& e, const Ref<Collider>& self, const Ref<Collider>& other,
              const Collision& collision);

    std::vector<PairState> m_Touching;      // pairs touching after the last step, by instance ids
    std::vector<PairState> m_NextTouching;  // the pairs of this step while it is compared
    std::vector<ContactRecord> m_Records;   // this step's pairs; the first m_RecordCount are in use
    size_t m_RecordCount = 0;               // records in use
    std::vector<PendingEvent> m_Events;     // this step's callbacks; the first m_EventCount are in use
    size_t m_EventCount = 0;                // events in use
    std::vector<Component*> m_Receivers;    // components of the object being called
};

}  // namespace engine
