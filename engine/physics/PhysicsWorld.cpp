#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

namespace {

// Tags in btCollisionObject::getUserIndex telling what the user pointer holds.
constexpr int kBodyObject = 1;
constexpr int kShapeObject = 2;
// Longest ray a query casts; "infinite" rays stop here.
constexpr float kMaxRayLength = 100000.0f;
constexpr float kMinDimension = 1e-4f;

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

bool SamePose(const Pose& a, const Pose& b) {
    return (a.position - b.position).sqrMagnitude() < 1e-10f &&
           std::fabs(Quaternion::Dot(a.rotation, b.rotation)) > 0.9999999f;
}

btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace

// One collider in the world: its built shape and, unless it is a solid part of a rigid body, its own object.
struct PhysicsShape {
    Collider* collider = nullptr;               // the component
    std::unique_ptr<btTriangleMesh> mesh;       // triangles of a static mesh shape
    std::unique_ptr<btCollisionShape> shape;    // geometry at the built scale
    Vector3 builtScale;                         // lossy scale baked into shape
    bool builtAsChild = false;                  // shape was built for a compound (meshes turn convex)
    Vector3 center;                             // local centre of the geometry
    PhysicsBody* owner = nullptr;               // attached rigid body, or null
    bool isChild = false;                       // a solid part of owner's compound
    bool placed = false;                        // in the world as a child or on its own
    bool dirty = true;                          // geometry must be rebuilt
    std::unique_ptr<btCollisionObject> object;  // own object (static or trigger)
    bool objectInWorld = false;                 // object is added to the world
    Pose lastPose;                              // world pose of object, or pose relative to owner
};

// One rigid body: a compound of its solid colliders, centred on the centre of mass.
struct PhysicsBody {
    Rigidbody* rigidbody = nullptr;             // the component
    std::unique_ptr<btCompoundShape> compound;  // solid colliders
    std::unique_ptr<btRigidBody> body;          // the simulated body
    std::vector<PhysicsShape*> children;        // compound children by index
    Vector3 com;                                // centre of mass in use, body-local
    Pose lastPose;                              // transform pose last applied or written
    Vector3 preStepVelocity;                    // linear velocity before the last step
    bool dirty = true;                          // compound and mass must be rebuilt
    bool inWorld = false;                       // body is added to the world
};

namespace {

PhysicsBody* AsBody(const btCollisionObject* o) {
    return o->getUserIndex() == kBodyObject ? static_cast<PhysicsBody*>(o->getUserPointer()) : nullptr;
}
PhysicsShape* AsShape(const btCollisionObject* o) {
    return o->getUserIndex() == kShapeObject ? static_cast<PhysicsShape*>(o->getUserPointer()) : nullptr;
}
PhysicsBody* OwnerOf(const btCollisionObject* o) {
    if (PhysicsBody* b = AsBody(o)) return b;
    if (PhysicsShape* s = AsShape(o)) return s->owner;
    return nullptr;
}
bool IsDynamicBody(const btCollisionObject* o) {
    const PhysicsBody* b = AsBody(o);
    return b && !b->rigidbody->isKinematic();
}
bool IsTrigger(const btCollisionObject* o) {
    const PhysicsShape* s = AsShape(o);
    return s && s->collider->isTrigger();
}
int32_t LayerOf(const PhysicsShape& s) {
    return s.collider->gameObject()->layer();
}

// Pairs that can never report or collide: parts of one body, static against static, kinematic against
// static (solid pairs need a dynamic body, trigger pairs a rigid body on one side).
bool StructurallyPaired(const btCollisionObject* a, const btCollisionObject* b) {
    if (a->getUserIndex() == 0 || b->getUserIndex() == 0) return true;  // query objects
    PhysicsBody* ownerA = OwnerOf(a);
    PhysicsBody* ownerB = OwnerOf(b);
    if (ownerA && ownerA == ownerB) return false;
    if (IsTrigger(a) || IsTrigger(b)) return ownerA || ownerB;
    return IsDynamicBody(a) || IsDynamicBody(b);
}

bool LayersAllowed(const PhysicsWorld& world, const PhysicsShape& a, const PhysicsShape& b) {
    return !world.GetIgnoreLayerCollision(LayerOf(a), LayerOf(b));
}

// Compound children carry their PhysicsShape; this runs for every child pair, every step.
bool ChildShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* sa = static_cast<const PhysicsShape*>(a->getUserPointer());
    const auto* sb = static_cast<const PhysicsShape*>(b->getUserPointer());
    return !sa || !sb || LayersAllowed(PhysicsWorld::Instance(), *sa, *sb);
}

// Surfaces meet with the average of their friction and of their bounce.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * 0.5f;
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

class OverlapFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return StructurallyPaired(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                  static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
};

// Re-checks layers every step, since a game object's layer can change while a pair is cached.
class FilteringDispatcher final : public btCollisionDispatcher {
public:
    FilteringDispatcher(btCollisionConfiguration* config, const PhysicsWorld& world)
        : btCollisionDispatcher(config), m_World(world) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (!btCollisionDispatcher::needsCollision(a, b) || !StructurallyPaired(a, b)) return false;
        const PhysicsShape* sa = AsShape(a);
        const PhysicsShape* sb = AsShape(b);
        return !sa || !sb || LayersAllowed(m_World, *sa, *sb);
    }

private:
    const PhysicsWorld& m_World;  // layer matrix
};

// The collider a manifold or query side stands for: a compound child by index, or the object's own.
PhysicsShape* ColliderSide(const btCollisionObject* o, int childIndex) {
    if (PhysicsShape* s = AsShape(o)) return s;
    if (PhysicsBody* b = AsBody(o)) {
        if (childIndex >= 0 && childIndex < static_cast<int>(b->children.size()))
            return b->children[childIndex];
        if (b->children.size() == 1) return b->children[0];
    }
    return nullptr;
}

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

// A pair that touched in the last step.
struct PairState {
    int32_t idA = 0;  // lower instance id
    int32_t idB = 0;  // higher instance id
    Ref<Collider> a;  // that collider
    Ref<Collider> b;  // the other
    bool trigger = false;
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

// Closest or all ray hits through the accepting filter of the world.
class RayCallback final : public btCollisionWorld::RayResultCallback {
public:
    using Accept = std::function<bool(const PhysicsShape*)>;
    RayCallback(Vector3 origin, Vector3 direction, float length, Accept accept,
                const btCollisionObject* ignore, std::vector<RaycastHit>* all)
        : m_Origin(origin),
          m_Direction(direction),
          m_Length(length),
          m_Accept(std::move(accept)),
          m_Ignore(ignore),
          m_All(all) {
        // The sub-simplex caster is off by up to a millimetre from hit to hit, which makes suspensions buzz.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != m_Ignore &&
               btCollisionWorld::RayResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        const PhysicsShape* shape =
            ColliderSide(r.m_collisionObject, AsBody(r.m_collisionObject) ? child : -1);
        if (!m_Accept(shape)) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RaycastHit hit;
        hit.distance = r.m_hitFraction * m_Length;
        hit.point = m_Origin + m_Direction * hit.distance;
        hit.normal = FromBt(normal.normalized());
        hit.collider = shape->collider;
        m_collisionObject = r.m_collisionObject;
        if (m_All) {
            m_All->push_back(hit);
            return m_closestHitFraction;
        }
        m_closestHitFraction = r.m_hitFraction;
        best = hit;
        return m_closestHitFraction;
    }

    RaycastHit best;  // the closest accepted hit

private:
    Vector3 m_Origin;
    Vector3 m_Direction;
    float m_Length;
    Accept m_Accept;
    const btCollisionObject* m_Ignore;
    std::vector<RaycastHit>* m_All;
};

class SweepCallback final : public btCollisionWorld::ConvexResultCallback {
public:
    using Accept = std::function<bool(const PhysicsShape*)>;
    SweepCallback(Vector3 origin, Vector3 direction, float length, Accept accept)
        : m_Origin(origin), m_Direction(direction), m_Length(length), m_Accept(std::move(accept)) {}

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        const PhysicsShape* shape =
            ColliderSide(r.m_hitCollisionObject, AsBody(r.m_hitCollisionObject) ? child : -1);
        if (!m_Accept(shape)) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace ? r.m_hitNormalLocal
                               : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        m_closestHitFraction = r.m_hitFraction;
        best.distance = r.m_hitFraction * m_Length;
        best.point = FromBt(r.m_hitPointLocal);
        best.normal = FromBt(normal.normalized());
        best.collider = shape->collider;
        hasHitAccepted = true;
        return m_closestHitFraction;
    }

    RaycastHit best;              // the closest accepted hit
    bool hasHitAccepted = false;  // best is set

private:
    Vector3 m_Origin;
    Vector3 m_Direction;
    float m_Length;
    Accept m_Accept;
};

class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
public:
    using Accept = std::function<bool(const PhysicsShape*)>;
    OverlapCallback(const btCollisionObject* probe, Accept accept)
        : m_Probe(probe), m_Accept(std::move(accept)) {}

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        const bool probeFirst = w0->getCollisionObject() == m_Probe;
        const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        const int index = probeFirst ? index1 : index0;
        const PhysicsShape* shape = ColliderSide(other, AsBody(other) ? index : -1);
        if (cp.getDistance() > 0.0f || !m_Accept(shape)) return 0;
        if (std::find(found.begin(), found.end(), shape->collider) == found.end())
            found.push_back(shape->collider);
        return 0;
    }

    std::vector<Collider*> found;  // in the order first touched

private:
    const btCollisionObject* m_Probe;
    Accept m_Accept;
};

}  // namespace

struct PhysicsWorld::Impl {
    explicit Impl(const PhysicsWorld& owner) : dispatcher(&config, owner) {
        world.setGravity(btVector3(0, 0, 0));
        // Push overlapping bodies apart without giving them speed, so a landing does not bounce by itself.
        world.getSolverInfo().m_splitImpulse = 1;
        world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0.0f;
        world.getPairCache()->setOverlapFilterCallback(&filter);
        gCompoundChildShapePairCallback = &ChildShapesMayTouch;
        gCompoundCompoundChildShapePairCallback = &ChildShapesMayTouch;
        gCalculateCombinedFrictionCallback = &AverageFriction;
        gCalculateCombinedRestitutionCallback = &AverageRestitution;
    }

    // Entries come first so they outlive the Bullet world (Clear empties the world before they go).
    std::vector<std::unique_ptr<PhysicsBody>> bodies;              // in registration order
    std::vector<std::unique_ptr<PhysicsShape>> shapes;             // in registration order
    std::vector<WheelCollider*> wheels;                            // in registration order
    std::vector<std::unique_ptr<btCollisionShape>> retiredShapes;  // replaced shapes, freed after a flush
    std::vector<std::unique_ptr<btTriangleMesh>> retiredMeshes;    // their triangles
    std::vector<PairState> touching;                               // pairs touching after the last step
    bool structureDirty = false;                                   // entries added, removed or changed

    btDefaultCollisionConfiguration config;
    FilteringDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    OverlapFilter filter;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
};

// ---------------------------------------------------------------------------------------------------

namespace {
// Hooks in at program start, so a first body made inside another frame hook never adds a hook to the
// list the engine is walking.
const bool g_HookedAtStart = (PhysicsWorld::Instance(), true);
}  // namespace

PhysicsWorld& PhysicsWorld::Instance() {
    static PhysicsWorld world;
    static const bool hooked = [] {
        Engine::AddPhaseHook(FramePhase::FixedStep, [] { Instance().Step(Time::fixedDeltaTime()); });
        Engine::AddResetHook([] { Instance().Clear(); });
        return true;
    }();
    (void)hooked;
    return world;
}

PhysicsWorld::PhysicsWorld() : m_Impl(std::make_unique<Impl>(*this)) {}

// Components may be gone at exit, so only the Bullet world is emptied here.
PhysicsWorld::~PhysicsWorld() {
    RemoveAllFromWorld();
}

void PhysicsWorld::RemoveAllFromWorld() {
    Impl& s = *m_Impl;
    for (auto& b : s.bodies)
        if (b->inWorld) s.world.removeRigidBody(b->body.get());
    for (auto& shape : s.shapes) DetachStandalone(*shape);
}

// Runs after the engine destroyed every object, so every component has already left.
void PhysicsWorld::Clear() {
    Impl& s = *m_Impl;
    RemoveAllFromWorld();
    s.bodies.clear();
    s.shapes.clear();
    s.wheels.clear();
    s.retiredShapes.clear();
    s.retiredMeshes.clear();
    s.touching.clear();
    s.structureDirty = false;
    m_Gravity = {0.0f, -9.81f, 0.0f};
    m_QueriesHitTriggers = true;
    m_IgnoredLayers.fill(0);
}

// ---------------------------------------------------------------------------------------------------
// Registration

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
    if (rigidbody.m_Body) return;
    auto entry = std::make_unique<PhysicsBody>();
    entry->rigidbody = &rigidbody;
    rigidbody.m_Body = entry.get();
    m_Impl->bodies.push_back(std::move(entry));
    m_Impl->structureDirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
    Impl& s = *m_Impl;
    PhysicsBody* body = rigidbody.m_Body;
    if (!body) return;
    for (auto& shape : s.shapes) {
        if (shape->owner != body) continue;
        if (!shape->isChild) DetachStandalone(*shape);
        shape->owner = nullptr;
        shape->isChild = false;
        shape->placed = false;
        shape->collider->m_AttachedRigidbody = nullptr;
    }
    if (body->inWorld) s.world.removeRigidBody(body->body.get());
    rigidbody.m_Body = nullptr;
    std::erase_if(s.bodies, [body](const auto& b) { return b.get() == body; });
    s.structureDirty = true;
}

void PhysicsWorld::BodyChanged(Rigidbody& rigidbody) {
    if (!rigidbody.m_Body) return;
    rigidbody.m_Body->dirty = true;
    m_Impl->structureDirty = true;
}

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.m_Shape) return;
    auto entry = std::make_unique<PhysicsShape>();
    entry->collider = &collider;
    collider.m_Shape = entry.get();
    m_Impl->shapes.push_back(std::move(entry));
    m_Impl->structureDirty = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    Impl& s = *m_Impl;
    PhysicsShape* shape = collider.m_Shape;
    if (!shape) return;
    DetachStandalone(*shape);
    if (shape->owner && shape->isChild) {
        // Keep the compound's child indices until the body is rebuilt.
        shape->owner->dirty = true;
        std::replace(shape->owner->children.begin(), shape->owner->children.end(), shape,
                     static_cast<PhysicsShape*>(nullptr));
    }
    // A removed collider leaves its pairs quietly: no exit callback.
    std::erase_if(s.touching, [&collider](const PairState& p) {
        return p.a.Raw() == &collider || p.b.Raw() == &collider;
    });
    collider.m_Shape = nullptr;
    collider.m_AttachedRigidbody = nullptr;
    s.retiredShapes.push_back(std::move(shape->shape));
    s.retiredMeshes.push_back(std::move(shape->mesh));
    std::erase_if(s.shapes, [shape](const auto& e) { return e.get() == shape; });
    s.structureDirty = true;
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    if (!collider.m_Shape) return;
    collider.m_Shape->dirty = true;
    m_Impl->structureDirty = true;
}

void PhysicsWorld::AddWheel(WheelCollider& wheel) {
    if (wheel.m_InWorld) return;
    wheel.m_InWorld = true;
    m_Impl->wheels.push_back(&wheel);
}

void PhysicsWorld::RemoveWheel(WheelCollider& wheel) {
    if (!wheel.m_InWorld) return;
    wheel.m_InWorld = false;
    std::erase(m_Impl->wheels, &wheel);
}

bool PhysicsWorld::IsSleeping(const Rigidbody& rigidbody) const {
    const PhysicsBody* b = rigidbody.m_Body;
    return b && b->inWorld && b->body->getActivationState() == ISLAND_SLEEPING;
}

// ---------------------------------------------------------------------------------------------------
// Settings

void PhysicsWorld::SetGravity(Vector3 gravity) {
    m_Gravity = gravity;
    for (auto& b : m_Impl->bodies)
        if (b->inWorld) ApplyBodyGravity(*b);
}

void PhysicsWorld::IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= LayerMask::kLayerCount || layer2 < 0 || layer2 >= LayerMask::kLayerCount) {
        Debug::LogError("Physics: layer numbers must be between 0 and 31.");
        return;
    }
    const uint32_t bit1 = 1u << layer1;
    const uint32_t bit2 = 1u << layer2;
    if (ignore) {
        m_IgnoredLayers[layer1] |= bit2;
        m_IgnoredLayers[layer2] |= bit1;
    } else {
        m_IgnoredLayers[layer1] &= ~bit2;
        m_IgnoredLayers[layer2] &= ~bit1;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) const {
    if (layer1 < 0 || layer1 >= LayerMask::kLayerCount || layer2 < 0 || layer2 >= LayerMask::kLayerCount)
        return false;
    return (m_IgnoredLayers[layer1] >> layer2) & 1u;
}

int32_t PhysicsWorld::CollisionMask(int32_t layer) const {
    if (layer < 0 || layer >= LayerMask::kLayerCount) return Physics::AllLayers;
    return static_cast<int32_t>(~m_IgnoredLayers[layer]);
}

// ---------------------------------------------------------------------------------------------------
// Structure

void PhysicsWorld::Flush() {
    Impl& s = *m_Impl;
    for (auto& shape : s.shapes) ResolveShape(*shape);
    for (auto& body : s.bodies)
        if (body->dirty || !body->inWorld) RebuildBody(*body);
    s.structureDirty = false;
}

void PhysicsWorld::ResolveShape(PhysicsShape& s) {
    Collider& c = *s.collider;
    Rigidbody* rigidbody = c.gameObject()->GetComponentInParent<Rigidbody>();
    PhysicsBody* owner = rigidbody ? rigidbody->m_Body : nullptr;
    const bool child = owner && !c.isTrigger();
    const Vector3 scale = Abs(c.transform()->lossyScale());
    const bool rebuild = s.dirty || !s.shape || !(scale == s.builtScale) || s.builtAsChild != child;
    if (!rebuild && s.placed && owner == s.owner && child == s.isChild) return;

    if (s.placed) {
        if (s.isChild && s.owner) {
            s.owner->dirty = true;
        } else {
            DetachStandalone(s);
        }
        s.placed = false;
    }
    s.owner = owner;
    s.isChild = child;
    c.m_AttachedRigidbody = owner ? rigidbody : nullptr;
    if (rebuild) BuildShape(s);
    if (child) {
        owner->dirty = true;
    } else {
        AttachStandalone(s);
    }
    s.placed = true;
}

void PhysicsWorld::BuildShape(PhysicsShape& s) {
    Impl& impl = *m_Impl;
    const ColliderGeometry g = s.collider->Geometry();
    const Vector3 scale = Abs(s.collider->transform()->lossyScale());
    const bool child = s.owner && !s.collider->isTrigger();
    if (s.shape) impl.retiredShapes.push_back(std::move(s.shape));
    if (s.mesh) impl.retiredMeshes.push_back(std::move(s.mesh));
    const float maxScale = std::max({scale.x, scale.y, scale.z});

    switch (g.kind) {
        case ColliderGeometry::Kind::Box: {
            const Vector3 half = Vector3::Scale(g.size, scale) * 0.5f;
            s.shape = std::make_unique<btBoxShape>(btVector3(std::max(half.x, kMinDimension),
                                                             std::max(half.y, kMinDimension),
                                                             std::max(half.z, kMinDimension)));
            break;
        }
        case ColliderGeometry::Kind::Sphere:
            s.shape = std::make_unique<btSphereShape>(std::max(g.radius * maxScale, kMinDimension));
            break;
        case ColliderGeometry::Kind::Capsule: {
            const int axis = g.direction;
            const float axial = scale[axis];
            const float radial = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            const float r = std::max(g.radius * radial, kMinDimension);
            const float cylinder = std::max(g.height * axial - 2.0f * r, 0.0f);
            if (axis == 0) {
                s.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            } else if (axis == 2) {
                s.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            } else {
                s.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            }
            break;
        }
        case ColliderGeometry::Kind::TriangleMesh:
        case ColliderGeometry::Kind::ConvexMesh: {
            const auto& vertices = *g.vertices;
            const auto& indices = *g.indices;
            const bool convex = g.kind == ColliderGeometry::Kind::ConvexMesh || child;
            if (indices.size() < 3) {
                s.shape = std::make_unique<btEmptyShape>();
            } else if (convex) {
                auto hull = std::make_unique<btConvexHullShape>();
                for (const Vector3& v : vertices) hull->addPoint(ToBt(Vector3::Scale(v, scale)), false);
                hull->recalcLocalAabb();
                s.shape = std::move(hull);
            } else {
                s.mesh = std::make_unique<btTriangleMesh>();
                for (size_t i = 0; i + 2 < indices.size(); i += 3)
                    s.mesh->addTriangle(ToBt(Vector3::Scale(vertices[indices[i]], scale)),
                                        ToBt(Vector3::Scale(vertices[indices[i + 1]], scale)),
                                        ToBt(Vector3::Scale(vertices[indices[i + 2]], scale)));
                s.shape = std::make_unique<btBvhTriangleMeshShape>(s.mesh.get(), true);
            }
            break;
        }
    }
    s.shape->setUserPointer(&s);
    s.builtScale = scale;
    s.builtAsChild = child;
    s.center = g.center;
    s.dirty = false;
}

void PhysicsWorld::AttachStandalone(PhysicsShape& s) {
    if (!s.object) s.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *s.object;
    o.setCollisionShape(s.shape.get());
    int flags = s.owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (s.collider->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    o.forceActivationState(s.owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    const PhysicsMaterial material = s.collider->material().value_or(PhysicsMaterial{});
    o.setFriction(material.friction);
    o.setRestitution(material.bounciness);
    Transform* t = s.collider->transform();
    s.lastPose = {t->TransformPoint(s.center), t->rotation()};
    o.setWorldTransform(btTransform(ToBt(s.lastPose.rotation), ToBt(s.lastPose.position)));
    o.setUserIndex(kShapeObject);
    o.setUserPointer(&s);
    m_Impl->world.addCollisionObject(&o);
    s.objectInWorld = true;
}

void PhysicsWorld::DetachStandalone(PhysicsShape& s) {
    if (!s.objectInWorld) return;
    m_Impl->world.removeCollisionObject(s.object.get());
    s.objectInWorld = false;
}

void PhysicsWorld::RebuildBody(PhysicsBody& b) {
    Impl& impl = *m_Impl;
    Rigidbody& rb = *b.rigidbody;
    if (b.inWorld) {
        impl.world.removeRigidBody(b.body.get());
        b.inWorld = false;
    }
    Transform* t = rb.transform();
    const Vector3 position = t->position();
    const Quaternion rotation = t->rotation();
    const Quaternion inverse = Quaternion::Inverse(rotation);

    b.children.clear();
    Vector3 weighted;
    float volume = 0.0f;
    for (auto& shape : impl.shapes) {
        if (shape->owner != &b || !shape->isChild || !shape->placed) continue;
        Transform* ct = shape->collider->transform();
        shape->lastPose = {inverse * (ct->TransformPoint(shape->center) - position),
                           inverse * ct->rotation()};
        btVector3 lo, hi;
        shape->shape->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 extent = hi - lo;
        const float v = std::max(extent.x() * extent.y() * extent.z(), 1e-6f);
        weighted += shape->lastPose.position * v;
        volume += v;
        b.children.push_back(shape.get());
    }
    rb.m_AutoCenterOfMass = volume > 0.0f ? weighted / volume : Vector3::zero();
    b.com = rb.centerOfMass();

    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
    for (PhysicsShape* shape : b.children)
        compound->addChildShape(
            btTransform(ToBt(shape->lastPose.rotation), ToBt(shape->lastPose.position - b.com)),
            shape->shape.get());

    const bool kinematic = rb.m_IsKinematic;
    const float mass = kinematic ? 0.0f : rb.m_Mass;
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
        if (b.children.empty()) {
            inertia = btVector3(1, 1, 1) * (mass * 0.1f);
        } else {
            compound->calculateLocalInertia(mass, inertia);
        }
    }
    if (!b.body) {
        b.body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, compound.get(), inertia));
    } else {
        b.body->setCollisionShape(compound.get());
        b.body->setMassProps(mass, inertia);
    }
    if (b.compound) impl.retiredShapes.push_back(std::move(b.compound));
    b.compound = std::move(compound);
    b.body->updateInertiaTensor();

    int flags = b.body->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b.body->setCollisionFlags(flags);
    b.body->forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    b.body->setDeactivationTime(0);
    b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.body->setDamping(0, 0);
    b.body->setSleepingThresholds(0.2f, 0.2f);

    PhysicsMaterial material;
    for (PhysicsShape* shape : b.children)
        if (shape->collider->material()) {
            material = *shape->collider->material();
            break;
        }
    b.body->setFriction(material.friction);
    b.body->setRestitution(material.bounciness);

    const btTransform pose(ToBt(rotation), ToBt(position + rotation * b.com));
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    b.body->setLinearVelocity(ToBt(rb.m_Velocity));
    b.body->setAngularVelocity(ToBt(rb.m_AngularVelocity));
    b.body->setUserIndex(kBodyObject);
    b.body->setUserPointer(&b);
    ApplyBodyGravity(b);
    ApplyBodyConstraints(b);
    impl.world.addRigidBody(b.body.get());
    b.lastPose = {position, rotation};
    b.inWorld = true;
    b.dirty = false;
}

void PhysicsWorld::ApplyBodyGravity(PhysicsBody& b) {
    const bool gravity = b.rigidbody->m_UseGravity && !b.rigidbody->m_IsKinematic;
    b.body->setGravity(gravity ? ToBt(m_Gravity) : btVector3(0, 0, 0));
}

void PhysicsWorld::ApplyBodyConstraints(PhysicsBody& b) {
    const RigidbodyConstraints c = b.rigidbody->m_Constraints;
    auto free = [c](RigidbodyConstraints flag) { return HasFlag(c, flag) ? 0.0f : 1.0f; };
    b.body->setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                      free(RigidbodyConstraints::FreezePositionY),
                                      free(RigidbodyConstraints::FreezePositionZ)));
    b.body->setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                       free(RigidbodyConstraints::FreezeRotationY),
                                       free(RigidbodyConstraints::FreezeRotationZ)));
}

// ---------------------------------------------------------------------------------------------------
// Poses

void PhysicsWorld::SyncBodyPose(PhysicsBody& b) {
    Rigidbody& rb = *b.rigidbody;
    Transform* t = rb.transform();
    Pose now{t->position(), t->rotation()};
    if (rb.m_HasMovePosition || rb.m_HasMoveRotation) {
        if (rb.m_HasMovePosition) now.position = rb.m_MovePosition;
        if (rb.m_HasMoveRotation) now.rotation = rb.m_MoveRotation.normalized();
        rb.m_HasMovePosition = rb.m_HasMoveRotation = false;
        t->SetPositionAndRotation(now.position, now.rotation);
        now = {t->position(), t->rotation()};
    }
    if (SamePose(now, b.lastPose)) return;
    const btTransform pose(ToBt(now.rotation), ToBt(now.position + now.rotation * b.com));
    b.body->setWorldTransform(pose);
    if (!rb.m_IsKinematic) {
        b.body->setInterpolationWorldTransform(pose);
        b.body->activate(true);
    }
    m_Impl->world.updateSingleAabb(b.body.get());
    b.lastPose = now;
}

void PhysicsWorld::SyncShapePose(PhysicsShape& s) {
    if (!s.objectInWorld) return;
    Transform* t = s.collider->transform();
    const Pose now{t->TransformPoint(s.center), t->rotation()};
    if (SamePose(now, s.lastPose)) return;
    s.object->setWorldTransform(btTransform(ToBt(now.rotation), ToBt(now.position)));
    m_Impl->world.updateSingleAabb(s.object.get());
    s.lastPose = now;
}

void PhysicsWorld::SyncTransforms() {
    Impl& s = *m_Impl;
    if (s.structureDirty) Flush();
    for (auto& b : s.bodies) SyncBodyPose(*b);
    for (auto& shape : s.shapes) SyncShapePose(*shape);
}

// ---------------------------------------------------------------------------------------------------
// Step

void PhysicsWorld::Step(float dt) {
    Impl& s = *m_Impl;
    if (dt <= 0.0f) return;
    Flush();
    // Colliders that moved inside their body rebuild its compound.
    for (auto& b : s.bodies) {
        const Transform* t = b->rigidbody->transform();
        const Quaternion inverse = Quaternion::Inverse(t->rotation());
        const Vector3 origin = t->position();
        for (const PhysicsShape* shape : b->children) {
            if (!shape) continue;
            const Transform* ct = shape->collider->transform();
            const Pose relative{inverse * (ct->TransformPoint(shape->center) - origin),
                                inverse * ct->rotation()};
            if (!SamePose(relative, shape->lastPose)) {
                RebuildBody(*b);
                break;
            }
        }
    }
    for (auto& b : s.bodies) SyncBodyPose(*b);
    for (auto& shape : s.shapes) SyncShapePose(*shape);
    StepWheels(dt);
    for (auto& b : s.bodies) PushBody(*b, dt);
    s.world.stepSimulation(dt, 0);
    for (auto& b : s.bodies) PullBody(*b);
    s.retiredShapes.clear();
    s.retiredMeshes.clear();
    DispatchContacts();
}

void PhysicsWorld::PushBody(PhysicsBody& b, float dt) {
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    if (rb.m_IsKinematic) {
        rb.m_Force = rb.m_Torque = rb.m_LinearImpulse = rb.m_AngularImpulse = Vector3::zero();
        rb.m_AngularAcceleration = rb.m_AngularVelocityChange = Vector3::zero();
        b.preStepVelocity = rb.m_Velocity;
        return;
    }
    Vector3 linear = rb.m_Velocity / (1.0f + rb.m_Drag * dt);
    Vector3 angular = (rb.m_AngularVelocity + rb.m_AngularAcceleration * dt + rb.m_AngularVelocityChange) /
                      (1.0f + rb.m_AngularDrag * dt);
    rb.ApplyConstraints(linear, angular);
    const bool pushed =
        rb.m_WakeRequested || rb.m_Force.sqrMagnitude() > 0.0f || rb.m_Torque.sqrMagnitude() > 0.0f ||
        rb.m_LinearImpulse.sqrMagnitude() > 0.0f || rb.m_AngularImpulse.sqrMagnitude() > 0.0f ||
        rb.m_AngularAcceleration.sqrMagnitude() > 0.0f || rb.m_AngularVelocityChange.sqrMagnitude() > 0.0f;
    if (pushed) body.activate(true);
    body.setLinearVelocity(ToBt(linear));
    body.setAngularVelocity(ToBt(angular));
    body.applyCentralForce(ToBt(rb.m_Force));
    body.applyTorque(ToBt(rb.m_Torque));
    body.applyCentralImpulse(ToBt(rb.m_LinearImpulse));
    body.applyTorqueImpulse(ToBt(rb.m_AngularImpulse));
    if (rb.m_SleepRequested) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.clearForces();
        body.setActivationState(ISLAND_SLEEPING);
    }
    rb.m_Force = rb.m_Torque = rb.m_LinearImpulse = rb.m_AngularImpulse = Vector3::zero();
    rb.m_AngularAcceleration = rb.m_AngularVelocityChange = Vector3::zero();
    rb.m_SleepRequested = rb.m_WakeRequested = false;
    b.preStepVelocity = FromBt(body.getLinearVelocity());
}

void PhysicsWorld::PullBody(PhysicsBody& b) {
    Rigidbody& rb = *b.rigidbody;
    const btRigidBody& body = *b.body;
    rb.m_Velocity = FromBt(body.getLinearVelocity());
    rb.m_AngularVelocity = FromBt(body.getAngularVelocity());
    if (rb.m_IsKinematic || !body.isActive()) return;
    const btTransform& pose = body.getWorldTransform();
    const Quaternion rotation = FromBt(pose.getRotation());
    const Pose now{FromBt(pose.getOrigin()) - rotation * b.com, rotation};
    if (SamePose(now, b.lastPose)) return;
    Transform* t = rb.transform();
    t->SetPositionAndRotation(now.position, now.rotation);
    b.lastPose = {t->position(), t->rotation()};
}

void PhysicsWorld::StepWheels(float dt) {
    Impl& s = *m_Impl;
    std::vector<Rigidbody*> owners;
    owners.reserve(s.wheels.size());
    for (WheelCollider* wheel : s.wheels) owners.push_back(wheel->attachedRigidbody());
    for (size_t i = 0; i < s.wheels.size(); ++i) {
        WheelCollider* wheel = s.wheels[i];
        Rigidbody* rb = owners[i];
        Transform* t = wheel->transform();
        const Vector3 up = t->up();
        const Vector3 top = t->TransformPoint(wheel->m_Center);
        const float travel = wheel->m_SuspensionDistance;
        const float radius = wheel->m_Radius;
        RaycastHit hit;
        const bool grounded = CastRay(top, -up, travel + radius, CollisionMask(wheel->gameObject()->layer()),
                                      QueryTriggerInteraction::Ignore, &hit, rb);
        wheel->m_Grounded = grounded;
        if (!grounded) {
            wheel->m_Extension = travel;
            wheel->m_Hit = WheelHit{};
            wheel->m_SpinDegrees = Mathf::Repeat(wheel->m_SpinDegrees + wheel->m_Rpm * 6.0f * dt, 360.0f);
            continue;
        }
        const float extension = Mathf::Clamp(hit.distance - radius, 0.0f, travel);
        const float compressionSpeed = (wheel->m_Extension - extension) / dt;
        wheel->m_Extension = extension;
        const Vector3 wheelCenter = top - up * extension;

        const Vector3 steered = Quaternion::AngleAxis(wheel->m_SteerAngle, up) * t->forward();
        const Vector3 forward = Vector3::ProjectOnPlane(steered, hit.normal).normalized();
        const Vector3 sideways = Vector3::Cross(hit.normal, forward).normalized();
        WheelHit& record = wheel->m_Hit;
        record.point = hit.point;
        record.normal = hit.normal;
        record.collider = hit.collider;
        record.forwardDir = forward;
        record.sidewaysDir = sideways;
        record.force = 0.0f;
        if (!rb || rb->isKinematic() || !rb->m_Body) continue;

        const JointSpring& spring = wheel->m_Spring;
        const float rest = travel * (1.0f - spring.targetPosition);
        const float load =
            std::max(0.0f, spring.spring * (rest - extension) + spring.damper * compressionSpeed);
        record.force = load;
        rb->AddForceAtPosition(up * load, wheelCenter);

        const auto wheelsOnBody = std::count(owners.begin(), owners.end(), rb);
        const float massShare = rb->mass() / static_cast<float>(wheelsOnBody);
        const Vector3 pointVelocity = rb->GetPointVelocity(hit.point);
        const float along = Vector3::Dot(pointVelocity, forward);
        const float across = Vector3::Dot(pointVelocity, sideways);

        float longitudinal = radius > 0.0f ? wheel->m_MotorTorque / radius : 0.0f;
        if (wheel->m_BrakeTorque > 0.0f && radius > 0.0f) {
            const float brake = std::min(wheel->m_BrakeTorque / radius, std::fabs(along) * massShare / dt);
            longitudinal -= Mathf::Sign(along) * brake;
        }
        const float maxForward = load * wheel->m_ForwardFriction.stiffness;
        const float maxSideways = load * wheel->m_SidewaysFriction.stiffness;
        longitudinal = Mathf::Clamp(longitudinal, -maxForward, maxForward);
        const float lateral = Mathf::Clamp(-across * massShare * 0.5f / dt, -maxSideways, maxSideways);
        rb->AddForceAtPosition(forward * longitudinal + sideways * lateral, wheelCenter);

        wheel->m_Rpm = radius > 0.0f ? along / (2.0f * Mathf::PI * radius) * 60.0f : 0.0f;
        wheel->m_SpinDegrees = Mathf::Repeat(wheel->m_SpinDegrees + wheel->m_Rpm * 6.0f * dt, 360.0f);
    }
}

// ---------------------------------------------------------------------------------------------------
// Contacts

void PhysicsWorld::DispatchContacts() {
    Impl& s = *m_Impl;
    std::vector<ContactRecord> current;
    const int manifolds = s.dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = s.dispatcher.getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        if (count == 0) continue;
        const btManifoldPoint& first = m->getContactPoint(0);
        PhysicsShape* side0 = ColliderSide(m->getBody0(), first.m_index0);
        PhysicsShape* side1 = ColliderSide(m->getBody1(), first.m_index1);
        if (!side0 || !side1 || side0 == side1) continue;
        if (!LayersAllowed(*this, *side0, *side1) || !StructurallyPaired(m->getBody0(), m->getBody1())) {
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
        while (previous < s.touching.size() && key(s.touching[previous].idA, s.touching[previous].idB) < k)
            emitExit(s.touching[previous++]);
        bool stay = false;
        if (previous < s.touching.size() && key(s.touching[previous].idA, s.touching[previous].idB) == k) {
            // A collider switched between solid and trigger ends one kind of contact and starts the other.
            stay = s.touching[previous].trigger == r.trigger;
            if (!stay) emitExit(s.touching[previous]);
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
    while (previous < s.touching.size()) emitExit(s.touching[previous++]);
    s.touching = std::move(touching);

    for (const PendingEvent& e : events) {
        SendSide(e, e.a, e.b, e.forA);
        SendSide(e, e.b, e.a, e.forB);
    }
}

// ---------------------------------------------------------------------------------------------------
// Queries

bool PhysicsWorld::AcceptsQueryHit(const PhysicsShape* shape, int32_t layerMask,
                                   QueryTriggerInteraction triggers) const {
    if (!shape) return false;
    const Collider& c = *shape->collider;
    const int32_t layer = c.gameObject()->layer();
    if (layer < 0 || layer >= LayerMask::kLayerCount) return false;
    if (((static_cast<uint32_t>(layerMask) >> layer) & 1u) == 0) return false;
    if (!c.isTrigger()) return true;
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && m_QueriesHitTriggers);
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                           QueryTriggerInteraction triggers, RaycastHit* hit, const Rigidbody* ignoreBody) {
    SyncTransforms();
    return CastRay(origin, direction, maxDistance, layerMask, triggers, hit, ignoreBody);
}

bool PhysicsWorld::CastRay(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                           QueryTriggerInteraction triggers, RaycastHit* hit, const Rigidbody* ignoreBody) {
    const Vector3 unit = direction.normalized();
    if (unit.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return false;
    const float length = std::min(maxDistance, kMaxRayLength);
    const btCollisionObject* ignore = ignoreBody && ignoreBody->m_Body && ignoreBody->m_Body->inWorld
                                          ? ignoreBody->m_Body->body.get()
                                          : nullptr;
    RayCallback callback(
        origin, unit, length,
        [this, layerMask, triggers, ignoreBody](const PhysicsShape* shape) {
            return AcceptsQueryHit(shape, layerMask, triggers) &&
                   (!ignoreBody || !shape->owner || shape->owner->rigidbody != ignoreBody);
        },
        ignore, nullptr);
    m_Impl->world.rayTest(ToBt(origin), ToBt(origin + unit * length), callback);
    if (!callback.hasHit()) return false;
    if (hit) *hit = callback.best;
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 int32_t layerMask, QueryTriggerInteraction triggers) {
    SyncTransforms();
    std::vector<RaycastHit> hits;
    const Vector3 unit = direction.normalized();
    if (unit.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return hits;
    const float length = std::min(maxDistance, kMaxRayLength);
    RayCallback callback(
        origin, unit, length,
        [this, layerMask, triggers](const PhysicsShape* shape) {
            return AcceptsQueryHit(shape, layerMask, triggers);
        },
        nullptr, &hits);
    m_Impl->world.rayTest(ToBt(origin), ToBt(origin + unit * length), callback);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                              int32_t layerMask, QueryTriggerInteraction triggers, RaycastHit* hit) {
    SyncTransforms();
    const Vector3 unit = direction.normalized();
    if (unit.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f) || !(radius > 0.0f)) return false;
    const float length = std::min(maxDistance, kMaxRayLength);
    const btSphereShape sphere(radius);
    SweepCallback callback(origin, unit, length, [this, layerMask, triggers](const PhysicsShape* shape) {
        return AcceptsQueryHit(shape, layerMask, triggers);
    });
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + unit * length));
    m_Impl->world.convexSweepTest(&sphere, from, to, callback);
    if (!callback.hasHitAccepted) return false;
    if (hit) *hit = callback.best;
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 position, float radius, int32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
    SyncTransforms();
    if (!(radius > 0.0f)) return {};
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
    OverlapCallback callback(&probe, [this, layerMask, triggers](const PhysicsShape* shape) {
        return AcceptsQueryHit(shape, layerMask, triggers);
    });
    m_Impl->world.contactTest(&probe, callback);
    return callback.found;
}

}  // namespace engine
