/*
 * Turns Bullet's contact manifolds into enter, stay and exit callbacks. Gather merges the
 * manifolds into one sorted record per collider pair, Compare matches those records against the
 * pairs of the last step and queues events, and Report then sends each event to both sides. User
 * code runs only after the queue is complete, so callbacks cannot disturb the comparison. Records
 * and events live in pools whose counters mark the part in use, so entries past a counter are
 * stale.
 */
#include "engine/physics/ContactReporter.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsEntries.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

constexpr size_t kPooledContacts = 16;  // contact points a pooled event has room for from the start

// Packs two ids into one sortable key with a in the high half: (1, 2) becomes 0x100000002. The
// unsigned cast stops a negative b from spreading its sign bits over a.
int64_t PairKey(int32_t a, int32_t b) {
    return (static_cast<int64_t>(a) << 32) | static_cast<uint32_t>(b);
}

// Fills a pooled collision in place, keeping its contact buffer's room.
void SetCollision(Collision& c, Collider* other, Vector3 relativeVelocity, Vector3 impulse) {
    c.collider = other;
    c.rigidbody = other ? other->attachedRigidbody() : nullptr;
    c.contacts.clear();
    c.relativeVelocity = relativeVelocity;
    c.impulse = impulse;
}

}  // namespace

// By the time callbacks run, m_Touching already holds this step's pairs, so forgetting a collider
// inside one also keeps it out of the next comparison.
void ContactReporter::Forget(const Collider& collider) {
    std::erase_if(m_Touching, [&collider](const PairState& p) {
        return p.a.Raw() == &collider || p.b.Raw() == &collider;
    });
}

void ContactReporter::Clear() {
    m_Touching.clear();
    m_NextTouching.clear();
}

void ContactReporter::Report(btDispatcher& dispatcher, const PhysicsWorld& world) {
    Gather(dispatcher, world);
    Compare();
    for (size_t i = 0; i < m_EventCount; ++i) {
        const PendingEvent& e = m_Events[i];
        // Side a, with the lower instance id, is told first. A callback there may destroy a
        // collider, which is why Send checks both references again for side b.
        Send(e, e.a, e.b, e.forA);
        Send(e, e.b, e.a, e.forB);
    }
    // The pooled events let go of the colliders they named.
    for (size_t i = 0; i < m_EventCount; ++i) m_Events[i].a = m_Events[i].b = nullptr;
    m_EventCount = 0;
}

void ContactReporter::Gather(btDispatcher& dispatcher, const PhysicsWorld& world) {
    m_RecordCount = 0;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        if (count == 0) continue;
        // The indices of the first point choose the collider on each side for the entire manifold.
        const btManifoldPoint& first = m->getContactPoint(0);
        PhysicsShape* side0 = ColliderSide(m->getBody0(), first.m_index0);
        PhysicsShape* side1 = ColliderSide(m->getBody1(), first.m_index1);
        if (!side0 || !side1 || side0 == side1) continue;
        if (!LayersAllowed(world, *side0, *side1) || !StructurallyPaired(m->getBody0(), m->getBody1())) {
            m->clearManifold();  // the pair was cut off while touching; its old points must not push
            continue;
        }
        const bool trigger = side0->collider->isTrigger() || side1->collider->isTrigger();
        // Bullet may list the two bodies in either order. Putting the lower instance id first
        // gives a pair the same key in every step, which Compare needs to recognise it.
        const bool swap = side1->collider->GetInstanceID() < side0->collider->GetInstanceID();
        const PhysicsShape& a = swap ? *side1 : *side0;
        const PhysicsShape& b = swap ? *side0 : *side1;
        ContactRecord& record = RecordFor(a, b, trigger);
        for (int p = 0; p < count; ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            if (trigger) {
                // Triggers only need to know they overlap; a point marks it.
                if (pt.getDistance() <= 0.0f) record.points.push_back({});
                continue;
            }
            // Bullet's normal points from body1 to body0.
            const Vector3 normalFor0 = FromBt(pt.m_normalWorldOnB);
            // The normal must point at a. When a is side 0 Bullet's direction already does; after
            // a swap it is negated.
            const Vector3 normalForA = swap ? -normalFor0 : normalFor0;
            ContactPoint cp;
            cp.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            cp.normal = normalForA;
            cp.separation = pt.getDistance();
            cp.thisCollider = a.collider;
            cp.otherCollider = b.collider;
            record.points.push_back(cp);
            // Adds up over all points and manifolds of the pair; only the impulse along the normal
            // is counted, not friction.
            record.impulseOnA += normalForA * pt.getAppliedImpulse();
        }
    }
    const auto used = m_Records.begin() + static_cast<std::ptrdiff_t>(m_RecordCount);
    // A trigger pair whose points are all still apart has an empty record and does not count as
    // touching. Such records move behind the used range instead of being erased, so their point
    // buffers stay available.
    const auto touching =
        std::partition(m_Records.begin(), used, [](const ContactRecord& r) { return !r.points.empty(); });
    m_RecordCount = static_cast<size_t>(touching - m_Records.begin());
    // Compare walks this list and m_Touching side by side, so both must be in ascending key order.
    std::sort(m_Records.begin(), touching, [](const ContactRecord& x, const ContactRecord& y) {
        return PairKey(x.a->GetInstanceID(), x.b->GetInstanceID()) <
               PairKey(y.a->GetInstanceID(), y.b->GetInstanceID());
    });
}

// Finds the record of a pair or claims the next pooled one, so several manifolds of one pair end
// up together. The returned reference holds only until the next call, which may grow the vector
// and move its records.
ContactReporter::ContactRecord& ContactReporter::RecordFor(const PhysicsShape& a, const PhysicsShape& b,
                                                           bool trigger) {
    const auto used = m_Records.begin() + static_cast<std::ptrdiff_t>(m_RecordCount);
    const auto it = std::find_if(m_Records.begin(), used, [&](const ContactRecord& r) {
        return r.a == a.collider && r.b == b.collider;
    });
    if (it != used) return *it;
    if (m_RecordCount == m_Records.size()) m_Records.emplace_back();
    ContactRecord& record = m_Records[m_RecordCount++];
    record.a = a.collider;
    record.b = b.collider;
    record.trigger = trigger;
    record.bodyA = a.owner;
    record.bodyB = b.owner;
    // A reused slot still has the points and impulse of an earlier step; clearing keeps the
    // buffer's capacity.
    record.points.clear();
    record.impulseOnA = Vector3::zero();
    return record;
}

// Merges two sorted lists in one pass. If P1 and P3 touched last step and P1 and P2 touch now, P1
// stays, P2 enters, and P3, left over at the end, exits. An old pair with a smaller key than the
// current one can no longer turn up, so it exits at once.
void ContactReporter::Compare() {
    m_NextTouching.clear();
    size_t previous = 0;
    const auto previousKey = [this](size_t i) { return PairKey(m_Touching[i].idA, m_Touching[i].idB); };
    for (size_t i = 0; i < m_RecordCount; ++i) {
        const ContactRecord& r = m_Records[i];
        const int64_t k = PairKey(r.a->GetInstanceID(), r.b->GetInstanceID());
        while (previous < m_Touching.size() && previousKey(previous) < k) AddExit(m_Touching[previous++]);
        bool stay = false;
        if (previous < m_Touching.size() && previousKey(previous) == k) {
            // A collider switched between solid and trigger ends one kind of contact and starts the other.
            stay = m_Touching[previous].trigger == r.trigger;
            if (!stay) AddExit(m_Touching[previous]);
            ++previous;
        }
        PendingEvent& e = AddEvent(stay ? Phase::Stay : Phase::Enter, r.trigger, r.a, r.b);
        if (!r.trigger) {
            // A side without a rigid body counts as standing still.
            const Vector3 va = r.bodyA ? r.bodyA->preStepVelocity : Vector3::zero();
            const Vector3 vb = r.bodyB ? r.bodyB->preStepVelocity : Vector3::zero();
            SetCollision(e.forA, r.b, va - vb, r.impulseOnA);
            // Each side sees the other relative to itself, so the signs flip: with speeds 3 and 1
            // along an axis, a gets 2 and b gets -2.
            SetCollision(e.forB, r.a, vb - va, -r.impulseOnA);
            e.forA.contacts.assign(r.points.begin(), r.points.end());
            // Copied by value on purpose: the point is turned round for b while the record keeps
            // a's view.
            for (ContactPoint cp : r.points) {
                cp.normal = -cp.normal;
                std::swap(cp.thisCollider, cp.otherCollider);
                e.forB.contacts.push_back(cp);
            }
        }
        m_NextTouching.push_back({r.a->GetInstanceID(), r.b->GetInstanceID(), r.a, r.b, r.trigger});
    }
    while (previous < m_Touching.size()) AddExit(m_Touching[previous++]);
    // Swapping hands this step's sorted pairs to the next one and keeps both buffers' capacity.
    std::swap(m_Touching, m_NextTouching);
    m_NextTouching.clear();
}

// Claims the next pooled event. The reference is good only until another event is added, so
// Compare queues exits before it takes its own.
ContactReporter::PendingEvent& ContactReporter::AddEvent(Phase phase, bool trigger, Collider* a,
                                                         Collider* b) {
    if (m_EventCount == m_Events.size()) {
        // A new pooled event starts with room for a pair touching through several manifolds.
        PendingEvent& added = m_Events.emplace_back();
        added.forA.contacts.reserve(kPooledContacts);
        added.forB.contacts.reserve(kPooledContacts);
    }
    PendingEvent& e = m_Events[m_EventCount++];
    e.phase = phase;
    e.trigger = trigger;
    e.a = a;
    e.b = b;
    // Wipes what the slot's last use left in both collisions, since trigger events do not fill
    // them in.
    SetCollision(e.forA, nullptr, {}, {});
    SetCollision(e.forB, nullptr, {}, {});
    return e;
}

void ContactReporter::AddExit(const PairState& gone) {
    // A pair with a destroyed collider ends without an exit callback, as there is no longer a
    // valid other side to pass.
    if (!gone.a || !gone.b) return;
    PendingEvent& e = AddEvent(Phase::Exit, gone.trigger, gone.a.Get(), gone.b.Get());
    // Trigger hooks receive just the other collider, so the collisions stay empty. Solid exits
    // name the other collider but carry no contact points.
    if (gone.trigger) return;
    SetCollision(e.forA, gone.b.Get(), {}, {});
    SetCollision(e.forB, gone.a.Get(), {}, {});
}

void ContactReporter::CallHook(Component& c, const PendingEvent& e, Collider& other,
                               const Collision& collision) {
    if (e.trigger) {
        switch (e.phase) {
            case Phase::Enter:
                c.OnTriggerEnter(other);
                break;
            case Phase::Stay:
                c.OnTriggerStay(other);
                break;
            case Phase::Exit:
                c.OnTriggerExit(other);
                break;
        }
        return;
    }
    switch (e.phase) {
        case Phase::Enter:
            c.OnCollisionEnter(collision);
            break;
        case Phase::Stay:
            c.OnCollisionStay(collision);
            break;
        case Phase::Exit:
            c.OnCollisionExit(collision);
            break;
    }
}

// Sends one side of an event to the components of the collider's object and of its rigid body's object.
void ContactReporter::Send(const PendingEvent& e, const Ref<Collider>& self, const Ref<Collider>& other,
                           const Collision& collision) {
    if (!self || !other) return;
    GameObject* own = self->gameObject();
    Rigidbody* body = self->attachedRigidbody();
    // Null when the body sits on the collider's own object, so its components are not called
    // twice.
    GameObject* bodyObject = body && body->gameObject() != own ? body->gameObject() : nullptr;
    for (GameObject* target : {own, bodyObject}) {
        if (!target) continue;
        const Ref<GameObject> targetRef(target);
        // A snapshot: components a callback adds wait for the next step.
        target->GetComponents<Component>(m_Receivers);
        for (Component* component : m_Receivers) {
            const Ref<Component> alive(component);
            // Tested before each call because an earlier callback may have deactivated the object
            // or destroyed either collider.
            if (!targetRef || !targetRef->activeInHierarchy() || !alive || !self || !other) continue;
            // An exception from one component is logged, and the remaining ones still get their
            // callback.
            try {
                CallHook(*component, e, *other, collision);
            } catch (const std::exception& ex) {
                Debug::LogException(ex, component);
            }
        }
    }
}

}  // namespace engine
