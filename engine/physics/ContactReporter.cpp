#include "engine/physics/ContactReporter.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsEntries.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Everything the world knows about one touching collider pair in a step.
struct ContactRecord {
    Collider* a = nullptr;             // lower instance id
    Collider* b = nullptr;             // higher instance id
    bool trigger = false;              // one of them is a trigger
    PhysicsBody* bodyA = nullptr;      // a's rigid body
    PhysicsBody* bodyB = nullptr;      // b's rigid body
    std::vector<ContactPoint> points;  // oriented for a
    Vector3 impulseOnA;                // solver impulse on a
};

enum class ContactPhase { Enter, Stay, Exit };

struct PendingEvent {
    ContactPhase phase = ContactPhase::Enter;
    bool trigger = false;
    Ref<Collider> a;
    Ref<Collider> b;
    Collision forA;  // what a's components receive
    Collision forB;  // what b's components receive
};

void CallHook(Component& c, const PendingEvent& e, Collider& other, const Collision& collision) {
    if (e.trigger) {
        switch (e.phase) {
            case ContactPhase::Enter:
                c.OnTriggerEnter(other);
                break;
            case ContactPhase::Stay:
                c.OnTriggerStay(other);
                break;
            case ContactPhase::Exit:
                c.OnTriggerExit(other);
                break;
        }
        return;
    }
    switch (e.phase) {
        case ContactPhase::Enter:
            c.OnCollisionEnter(collision);
            break;
        case ContactPhase::Stay:
            c.OnCollisionStay(collision);
            break;
        case ContactPhase::Exit:
            c.OnCollisionExit(collision);
            break;
    }
}

// Sends one side of an event to the components of the collider's object and of its rigid body's object.
void SendSide(const PendingEvent& e, const Ref<Collider>& self, const Ref<Collider>& other,
              const Collision& collision) {
    if (!self || !other) return;
    GameObject* own = self->gameObject();
    Rigidbody* body = self->attachedRigidbody();
    GameObject* bodyObject = body && body->gameObject() != own ? body->gameObject() : nullptr;
    for (GameObject* target : {own, bodyObject}) {
        if (!target) continue;
        const Ref<GameObject> targetRef(target);
        for (Component* component : target->Components()) {
            const Ref<Component> alive(component);
            if (!targetRef || !targetRef->activeInHierarchy() || !alive || !self || !other) continue;
            try {
                CallHook(*component, e, *other, collision);
            } catch (const std::exception& ex) {
                Debug::LogException(ex, component);
            }
        }
    }
}

Collision MakeCollision(Collider* other, std::vector<ContactPoint> points, Vector3 relativeVelocity,
                        Vector3 impulse) {
    Collision c;
    c.collider = other;
    c.rigidbody = other->attachedRigidbody();
    c.contacts = std::move(points);
    c.relativeVelocity = relativeVelocity;
    c.impulse = impulse;
    return c;
}

}  // namespace

void ContactReporter::Forget(const Collider& collider) {
    std::erase_if(m_Touching, [&collider](const PairState& p) {
        return p.a.Raw() == &collider || p.b.Raw() == &collider;
    });
}

void ContactReporter::Report(btDispatcher& dispatcher, const PhysicsWorld& world) {
    std::vector<ContactRecord> current;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        if (count == 0) continue;
        const btManifoldPoint& first = m->getContactPoint(0);
        PhysicsShape* side0 = ColliderSide(m->getBody0(), first.m_index0);
        PhysicsShape* side1 = ColliderSide(m->getBody1(), first.m_index1);
        if (!side0 || !side1 || side0 == side1) continue;
        if (!LayersAllowed(world, *side0, *side1) || !StructurallyPaired(m->getBody0(), m->getBody1())) {
            m->clearManifold();  // the pair was cut off while touching; its old points must not push
            continue;
        }
        const bool trigger = side0->collider->isTrigger() || side1->collider->isTrigger();
        const bool swap = side1->collider->GetInstanceID() < side0->collider->GetInstanceID();
        PhysicsShape* a = swap ? side1 : side0;
        PhysicsShape* b = swap ? side0 : side1;
        auto it = std::find_if(current.begin(), current.end(), [&](const ContactRecord& r) {
            return r.a == a->collider && r.b == b->collider;
        });
        if (it == current.end()) {
            ContactRecord record;
            record.a = a->collider;
            record.b = b->collider;
            record.trigger = trigger;
            record.bodyA = a->owner;
            record.bodyB = b->owner;
            current.push_back(std::move(record));
            it = current.end() - 1;
        }
        for (int p = 0; p < count; ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            if (trigger) {
                // Triggers only need to know they overlap; a point marks it.
                if (pt.getDistance() <= 0.0f) it->points.push_back({});
                continue;
            }
            // Bullet's normal points from body1 to body0.
            const Vector3 normalFor0 = FromBt(pt.m_normalWorldOnB);
            const Vector3 normalForA = swap ? -normalFor0 : normalFor0;
            ContactPoint cp;
            cp.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            cp.normal = normalForA;
            cp.separation = pt.getDistance();
            cp.thisCollider = a->collider;
            cp.otherCollider = b->collider;
            it->points.push_back(cp);
            it->impulseOnA += normalForA * pt.getAppliedImpulse();
        }
    }
    std::erase_if(current, [](const ContactRecord& r) { return r.points.empty(); });
    std::sort(current.begin(), current.end(), [](const ContactRecord& x, const ContactRecord& y) {
        const int32_t xa = x.a->GetInstanceID(), ya = y.a->GetInstanceID();
        return xa != ya ? xa < ya : x.b->GetInstanceID() < y.b->GetInstanceID();
    });

    std::vector<PendingEvent> events;
    std::vector<PairState> touching;
    touching.reserve(current.size());
    auto key = [](int32_t a, int32_t b) {
        return (static_cast<int64_t>(a) << 32) | static_cast<uint32_t>(b);
    };
    size_t previous = 0;
    auto emitExit = [&](const PairState& gone) {
        if (!gone.a || !gone.b) return;
        PendingEvent e;
        e.phase = ContactPhase::Exit;
        e.trigger = gone.trigger;
        e.a = gone.a;
        e.b = gone.b;
        if (!gone.trigger) {
            e.forA = MakeCollision(gone.b.Get(), {}, {}, {});
            e.forB = MakeCollision(gone.a.Get(), {}, {}, {});
        }
        events.push_back(std::move(e));
    };
    for (ContactRecord& r : current) {
        const int64_t k = key(r.a->GetInstanceID(), r.b->GetInstanceID());
        while (previous < m_Touching.size() && key(m_Touching[previous].idA, m_Touching[previous].idB) < k)
            emitExit(m_Touching[previous++]);
        bool stay = false;
        if (previous < m_Touching.size() && key(m_Touching[previous].idA, m_Touching[previous].idB) == k) {
            // A collider switched between solid and trigger ends one kind of contact and starts the other.
            stay = m_Touching[previous].trigger == r.trigger;
            if (!stay) emitExit(m_Touching[previous]);
            ++previous;
        }
        PendingEvent e;
        e.phase = stay ? ContactPhase::Stay : ContactPhase::Enter;
        e.trigger = r.trigger;
        e.a = r.a;
        e.b = r.b;
        if (!r.trigger) {
            const Vector3 va = r.bodyA ? r.bodyA->preStepVelocity : Vector3::zero();
            const Vector3 vb = r.bodyB ? r.bodyB->preStepVelocity : Vector3::zero();
            std::vector<ContactPoint> mirrored = r.points;
            for (ContactPoint& cp : mirrored) {
                cp.normal = -cp.normal;
                std::swap(cp.thisCollider, cp.otherCollider);
            }
            e.forA = MakeCollision(r.b, std::move(r.points), va - vb, r.impulseOnA);
            e.forB = MakeCollision(r.a, std::move(mirrored), vb - va, -r.impulseOnA);
        }
        events.push_back(std::move(e));
        touching.push_back({r.a->GetInstanceID(), r.b->GetInstanceID(), r.a, r.b, r.trigger});
    }
    while (previous < m_Touching.size()) emitExit(m_Touching[previous++]);
    m_Touching = std::move(touching);

    for (const PendingEvent& e : events) {
        SendSide(e, e.a, e.b, e.forA);
        SendSide(e, e.b, e.a, e.forB);
    }
}

}  // namespace engine
