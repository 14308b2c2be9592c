/*
 * Keeps a Bullet world in line with the engine's rigid bodies and colliders and runs its steps.
 * Registration and change calls mostly mark entries dirty; Flush later decides which body owns
 * each collider and rebuilds shapes and bodies. A step flushes, copies transforms into Bullet,
 * runs the wheels, pushes velocities and forces, simulates, pulls the results back and reports
 * contacts. Queries sync the transforms first and then go to PhysicsQueries. Bodies live in Bullet
 * at their centre of mass, so poses are shifted by it in both directions.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BulletMemory.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactReporter.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsEntries.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelSimulation.h"

namespace engine {

namespace {

// Lower bound for box half extents and for sphere and capsule radii: a box of size 0 along y still
// gets a half extent of 0.0001 instead of a flat, degenerate shape.
constexpr float kMinDimension = 1e-4f;

// A solid collider's pose in its body's frame, composed from the local transforms between them so that it
// stays exact however far from the origin the body drives.
Pose PoseInBody(const PhysicsShape& shape, const Transform& body) {
    const Transform* t = shape.collider->transform();
    Vector3 position = shape.center;
    Quaternion rotation = Quaternion::identity();
    // Climbs from the collider towards the body, applying scale, rotation and offset at each
    // level. A centre at x = 1 under a local scale of 2 and a local position of 3 becomes 3 + 2 *
    // 1 = 5.
    for (; t && t != &body; t = t->parent()) {
        position = t->localPosition() + t->localRotation() * Vector3::Scale(t->localScale(), position);
        rotation = t->localRotation() * rotation;
    }
    // The body's own scale is applied last, because the compound itself is unscaled: with a body
    // scale of 2, the 5 becomes 10.
    if (t) return {Vector3::Scale(body.lossyScale(), position), rotation};
    // Not below the body: through world space.
    const Transform* ct = shape.collider->transform();
    const Quaternion inverse = Quaternion::Inverse(body.rotation());
    return {inverse * (ct->TransformPoint(shape.center) - body.position()), inverse * ct->rotation()};
}

// Transform writes and move requests so far; while both stand still, synced poses stay in line.
struct SyncMark {
    uint64_t transformWrites = 0;
    uint64_t moveRequests = 0;
    bool operator==(const SyncMark&) const = default;
};

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// Once an object matches its transform, syncing again would change nothing while the transform stays put.
void Settle(PlacementWatch& watch, const Transform& t, const Pose& now, const Pose& synced) {
    // Forgetting makes the next sync compare the poses again instead of trusting a match that was
    // not reached.
    if (SamePose(now, synced)) {
        watch.Remember(t);
    } else {
        watch.Forget();
    }
}

// Compound children carry their PhysicsShape; this runs for every child pair, every step.
bool ChildShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b) {
    // A shape without a record passes, so missing data does not suppress contacts.
    const auto* sa = static_cast<const PhysicsShape*>(a->getUserPointer());
    const auto* sb = static_cast<const PhysicsShape*>(b->getUserPointer());
    return !sa || !sb || LayersAllowed(PhysicsWorld::Instance(), *sa, *sb);
}

// Surfaces meet with the average of their friction and of their bounce.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    // Friction of 0.6 against 0.2 gives 0.4.
    return (a->getFriction() + b->getFriction()) * 0.5f;
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

// Keeps hopeless pairs out of the pair cache. Layers are left out on purpose, because this verdict
// is taken when a pair forms and a layer may change afterwards.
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
    // Layers can be compared here just for two standalone colliders. A rigid body has no single
    // layer, so such a pair passes and ChildShapesMayTouch judges the colliders inside the
    // compound.
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (!btCollisionDispatcher::needsCollision(a, b) || !StructurallyPaired(a, b)) return false;
        const PhysicsShape* sa = AsShape(a);
        const PhysicsShape* sb = AsShape(b);
        return !sa || !sb || LayersAllowed(m_World, *sa, *sb);
    }

private:
    const PhysicsWorld& m_World;  // layer matrix
};

}  // namespace

// Everything that a reset replaces. The Bullet parts are declared before the world that holds
// pointers to them, so they are constructed earlier and destroyed later than it.
struct PhysicsWorld::Impl {
    explicit Impl(const PhysicsWorld& owner) : dispatcher(&config, owner) {
        // The world's own gravity stays zero; ApplyBodyGravity sets it body by body, so that
        // single bodies can opt out.
        world.setGravity(btVector3(0, 0, 0));
        // Push overlapping bodies apart without giving them speed, so a landing does not bounce by itself.
        world.getSolverInfo().m_splitImpulse = 1;
        world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0.0f;
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // These four hooks are globals of Bullet, shared by all its worlds in the process; each
        // new Impl sets them again to the same functions.
        gCompoundChildShapePairCallback = &ChildShapesMayTouch;
        gCompoundCompoundChildShapePairCallback = &ChildShapesMayTouch;
        gCalculateCombinedFrictionCallback = &AverageFriction;
        gCalculateCombinedRestitutionCallback = &AverageRestitution;
    }

    // Entries come first so they outlive the Bullet world (Clear empties the world before they go).
    std::vector<std::unique_ptr<PhysicsBody>> bodies;              // in registration order
    std::vector<std::unique_ptr<PhysicsShape>> shapes;             // in registration order
    std::vector<std::unique_ptr<btCollisionShape>> retiredShapes;  // replaced shapes, freed after a flush
    std::vector<std::unique_ptr<btTriangleMesh>> retiredMeshes;    // their triangles
    bool structureDirty = false;                                   // entries added, removed or changed
    uint64_t resolvedRigidbodies = 0;  // the rigid body generation the shapes were last resolved against
    std::optional<SyncMark> synced;    // the last full pose sync, none while the entries may lag behind

    btDefaultCollisionConfiguration config;
    FilteringDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    OverlapFilter filter;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PhysicsQueries queries{world};
    ContactReporter contacts;
    WheelSimulation wheels;
};

// ---------------------------------------------------------------------------------------------------

namespace {
// Hooks in at program start, so a first body made inside another frame hook never adds a hook to the
// list the engine is walking.
const bool g_HookedAtStart = (PhysicsWorld::Instance(), true);
}  // namespace

// The order of the statics matters: the allocator is installed, then the world is built, then the
// hooks are added. The hooks call Instance() only when they run, by which time all three are
// initialized.
PhysicsWorld& PhysicsWorld::Instance() {
    // Before the world's first Bullet object.
    static const bool recycled = (BulletMemory::Install(), true);
    (void)recycled;
    static PhysicsWorld world;
    static const bool hooked = [] {
        Engine::AddPhaseHook(FramePhase::FixedStep, [] { Instance().Step(Time::fixedDeltaTime()); });
        Engine::AddResetHook([] { Instance().Clear(); });
        return true;
    }();
    (void)hooked;
    return world;
}

// The dispatcher merely stores the reference to this object, which is not fully constructed yet.
PhysicsWorld::PhysicsWorld() : m_Impl(std::make_unique<Impl>(*this)) {}

// Components may be gone at exit, so only the Bullet world is emptied here.
PhysicsWorld::~PhysicsWorld() {
    RemoveAllFromWorld();
}

// Takes the objects out of Bullet but leaves inWorld set on the bodies, so it suits callers that
// discard the entries next, as Clear and the destructor do.
void PhysicsWorld::RemoveAllFromWorld() {
    Impl& s = *m_Impl;
    for (auto& b : s.bodies)
        if (b->inWorld) s.world.removeRigidBody(b->body.get());
    for (auto& shape : s.shapes) DetachStandalone(*shape);
}

// Runs after the engine destroyed every object, so every component has already left.
void PhysicsWorld::Clear() {
    RemoveAllFromWorld();
    // The bodies go before the shapes, since their compounds point at the child shapes without
    // owning them.
    m_Impl->bodies.clear();
    m_Impl->shapes.clear();
    // A new Bullet world: its proxy ids, pair caches and solver state start again, so a simulation after a
    // reset replays the one before it exactly.
    m_Impl = std::make_unique<Impl>(*this);
    m_Gravity = {0.0f, -9.81f, 0.0f};
    m_QueriesHitTriggers = true;
    m_IgnoredLayers.fill(0);
}

// ---------------------------------------------------------------------------------------------------
// Registration

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
    // A repeated call changes nothing. The entry sits behind a unique_ptr, so the raw pointer
    // stored in the component stays valid when the vector grows.
    if (rigidbody.m_Body) return;
    auto entry = std::make_unique<PhysicsBody>();
    entry->rigidbody = &rigidbody;
    rigidbody.m_Body = entry.get();
    m_Impl->bodies.push_back(std::move(entry));
    m_Impl->structureDirty = true;
}

// Releases the colliders first: they lose their owner and count as unplaced, so the next flush
// places them again, alone or under another body. The Bullet body must leave the world before its
// entry is erased.
void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
    Impl& s = *m_Impl;
    PhysicsBody* body = rigidbody.m_Body;
    if (!body) return;
    for (auto& shape : s.shapes) {
        if (shape->owner != body) continue;
        // A trigger has its own object in the world, while a solid child was there just as part of
        // the compound.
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

// Only marks the entry; the rebuild waits for the next Flush, so several changes in a row cost one
// rebuild.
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
        // ColliderSide returns null for the emptied slot, which the query filter refuses.
        std::replace(shape->owner->children.begin(), shape->owner->children.end(), shape,
                     static_cast<PhysicsShape*>(nullptr));
    }
    s.contacts.Forget(collider);
    collider.m_Shape = nullptr;
    collider.m_AttachedRigidbody = nullptr;
    // The owner's compound still points at this shape until RebuildBody replaces it, so the shape
    // is parked rather than freed with its entry.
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
    m_Impl->wheels.Add(wheel);
}

void PhysicsWorld::RemoveWheel(WheelCollider& wheel) {
    m_Impl->wheels.Remove(wheel);
}

// A rigid body that is not registered or not yet built counts as awake.
bool PhysicsWorld::IsSleeping(const Rigidbody& rigidbody) const {
    const PhysicsBody* b = rigidbody.m_Body;
    return b && b->inWorld && b->body->getActivationState() == ISLAND_SLEEPING;
}

// ---------------------------------------------------------------------------------------------------
// Settings

void PhysicsWorld::SetGravity(Vector3 gravity) {
    m_Gravity = gravity;
    // Bodies outside the world need no update, as RebuildBody applies the current gravity when it
    // adds them.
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
    // Both rows are written to keep the matrix symmetric, so one lookup answers for either order.
    // Ignoring 3 and 5 sets bit 5 in row 3 and bit 3 in row 5.
    if (ignore) {
        m_IgnoredLayers[layer1] |= bit2;
        m_IgnoredLayers[layer2] |= bit1;
    } else {
        m_IgnoredLayers[layer1] &= ~bit2;
        m_IgnoredLayers[layer2] &= ~bit1;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) const {
    // Layers out of range have no row, so they are treated as colliding.
    if (layer1 < 0 || layer1 >= LayerMask::kLayerCount || layer2 < 0 || layer2 >= LayerMask::kLayerCount)
        return false;
    return (m_IgnoredLayers[layer1] >> layer2) & 1u;
}

// The inverse of the ignore row: if layer 3 ignores just layer 5, its row is 32 and the mask has
// all bits but bit 5.
int32_t PhysicsWorld::CollisionMask(int32_t layer) const {
    if (layer < 0 || layer >= LayerMask::kLayerCount) return Physics::AllLayers;
    return static_cast<int32_t>(~m_IgnoredLayers[layer]);
}

// ---------------------------------------------------------------------------------------------------
// Structure

void PhysicsWorld::Flush() {
    Impl& s = *m_Impl;
    // Without a change of structure or of the rigid bodies that exist, only a shape whose transform chain
    // changed can resolve differently.
    const bool everything = s.structureDirty || s.resolvedRigidbodies != Rigidbody::s_Generation;
    s.resolvedRigidbodies = Rigidbody::s_Generation;
    // Shapes come before bodies because resolving a shape can mark its old and new owner dirty,
    // and the second loop must see those marks.
    for (auto& shape : s.shapes)
        if (everything || !shape->hierarchy.Unchanged(*shape->collider->transform())) ResolveShape(*shape);
    for (auto& body : s.bodies)
        if (body->dirty || !body->inWorld) RebuildBody(*body);
    s.structureDirty = false;
}

// Finds the rigid body above the collider and compares the wanted state with the built one. Solid
// colliders under a body become compound children; triggers and colliders without a body get an
// object of their own.
void PhysicsWorld::ResolveShape(PhysicsShape& s) {
    Collider& c = *s.collider;
    Rigidbody* rigidbody = c.gameObject()->GetComponentInParent<Rigidbody>();
    // A rigid body component without an entry here does not count as an owner.
    PhysicsBody* owner = rigidbody ? rigidbody->m_Body : nullptr;
    const bool child = owner && !c.isTrigger();
    const Vector3 scale = Abs(c.transform()->lossyScale());
    // Scale is baked into the geometry, so a changed scale needs a new shape. So does a switch
    // between child and standalone, since a triangle mesh is built as a hull for a child.
    const bool rebuild = s.dirty || !s.shape || !(scale == s.builtScale) || s.builtAsChild != child;
    if (rebuild || !s.placed || owner != s.owner || child != s.isChild)
        Place(s, rigidbody, owner, child, rebuild);
    // A shape as it would resolve again needs no second look while its transform chain stays so.
    const bool settled = !s.dirty && s.shape && scale == s.builtScale && s.builtAsChild == child &&
                         s.placed && owner == s.owner && child == s.isChild;
    if (settled) {
        s.hierarchy.Remember(*c.transform());
    } else {
        s.hierarchy.Forget();
    }
}

void PhysicsWorld::Place(PhysicsShape& s, Rigidbody* rigidbody, PhysicsBody* owner, bool child,
                         bool rebuild) {
    Collider& c = *s.collider;
    // Undoes the old placement while owner and isChild still describe it. The old body is marked
    // dirty, because its compound goes on holding the shape until it is rebuilt.
    if (s.placed) {
        if (s.isChild && s.owner) {
            s.owner->dirty = true;
        } else {
            DetachStandalone(s);
        }
        s.placed = false;
    }
    // Must be set before BuildShape, which reads the owner to choose between a hull and a triangle
    // mesh.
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
    // Old geometry may still be in use by a compound that has not been rebuilt, so it is parked
    // until Step frees it.
    if (s.shape) impl.retiredShapes.push_back(std::move(s.shape));
    if (s.mesh) impl.retiredMeshes.push_back(std::move(s.mesh));
    // The grid belongs to the old triangles and must not answer rays for the new ones.
    s.rayGrid.reset();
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
            // A sphere cannot be stretched, so the largest axis counts: radius 0.5 at scale (1, 3,
            // 2) gives 1.5.
            s.shape = std::make_unique<btSphereShape>(std::max(g.radius * maxScale, kMinDimension));
            break;
        case ColliderGeometry::Kind::Capsule: {
            const int axis = g.direction;
            const float axial = scale[axis];
            // The two axes across the capsule, found by wrapping around: for axis 1 these are 2
            // and 0.
            const float radial = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            const float r = std::max(g.radius * radial, kMinDimension);
            // Bullet wants the length between the cap centres. Height 2 and radius 0.5 at scale 1
            // give 1; with the radial scale doubled, the radius is 1 and the length 0, which
            // leaves a ball.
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
            // Fewer than three indices make no triangle; the empty shape keeps s.shape non-null
            // for the code that follows.
            if (indices.size() < 3) {
                s.shape = std::make_unique<btEmptyShape>();
            } else if (convex) {
                auto hull = std::make_unique<btConvexHullShape>();
                // Passing false puts off the bounds update, which then runs once after the last
                // point.
                for (const Vector3& v : vertices) hull->addPoint(ToBt(Vector3::Scale(v, scale)), false);
                hull->recalcLocalAabb();
                s.shape = std::move(hull);
            } else {
                std::vector<btVector3> corners;
                corners.reserve(indices.size());
                // Unrolls the index list to three corners per triangle. An incomplete triangle at
                // the end is dropped, so 7 indices give 2 triangles.
                for (size_t i = 0; i + 2 < indices.size(); i += 3)
                    for (size_t k = i; k < i + 3; ++k)
                        corners.push_back(ToBt(Vector3::Scale(vertices[indices[k]], scale)));
                s.mesh = std::make_unique<btTriangleMesh>();
                for (size_t i = 0; i < corners.size(); i += 3)
                    s.mesh->addTriangle(corners[i], corners[i + 1], corners[i + 2]);
                // The shape refers to s.mesh without owning it, so the two must live and retire
                // together.
                auto whole = std::make_unique<btBvhTriangleMeshShape>(s.mesh.get(), true);
                s.rayGrid = TriangleRayGrid::Build(corners, *whole);
                s.shape = std::move(whole);
            }
            break;
        }
    }
    // ChildShapesMayTouch reads this pointer to find the collider of a compound child.
    s.shape->setUserPointer(&s);
    s.builtScale = scale;
    s.builtAsChild = child;
    s.center = g.center;
    s.dirty = false;
}

void PhysicsWorld::AttachStandalone(PhysicsShape& s) {
    // The object is reused between placements, so everything that may have changed is set again
    // below.
    if (!s.object) s.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *s.object;
    o.setCollisionShape(s.shape.get());
    // A trigger on a rigid body follows its transform and is therefore kinematic; a collider
    // without a body is static.
    int flags = s.owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (s.collider->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    // A moving trigger must not fall asleep, or it could stop noticing others at rest.
    o.forceActivationState(s.owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    const PhysicsMaterial material = s.collider->material().value_or(PhysicsMaterial{});
    o.setFriction(material.friction);
    o.setRestitution(material.bounciness);
    Transform* t = s.collider->transform();
    s.lastPose = {t->TransformPoint(s.center), t->rotation()};
    s.placement.Forget();
    // The pose has to be set before the object is added, because Bullet computes its broadphase
    // bounds at that point.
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

// Gathers the solid colliders into a new compound around the centre of mass and applies the
// component's settings to the Bullet body. The body is out of the world meanwhile, since Bullet
// sorts it by its flags and bounds when it is added.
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

    b.children.clear();
    Vector3 weighted;
    float volume = 0.0f;
    for (auto& shape : impl.shapes) {
        // Triggers owned by this body are passed over: they have no part in its shape or mass.
        if (shape->owner != &b || !shape->isChild || !shape->placed) continue;
        shape->lastPose = PoseInBody(*shape, *t);
        btVector3 lo, hi;
        shape->shape->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 extent = hi - lo;
        // Weighs each collider by its bounding box volume, with a small minimum so that flat ones
        // still count. Volumes 1 at x = 0 and 2 at x = 3 put the centre at (0 * 1 + 3 * 2) / 3 =
        // 2.
        const float v = std::max(extent.x() * extent.y() * extent.z(), 1e-6f);
        weighted += shape->lastPose.position * v;
        volume += v;
        b.children.push_back(shape.get());
    }
    rb.m_AutoCenterOfMass = volume > 0.0f ? weighted / volume : Vector3::zero();
    b.com = rb.centerOfMass();

    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
    // Children are added in the order of b.children, which lets ColliderSide use Bullet's child
    // index directly. Subtracting the centre of mass moves the compound's origin onto it.
    for (PhysicsShape* shape : b.children)
        compound->addChildShape(
            btTransform(ToBt(shape->lastPose.rotation), ToBt(shape->lastPose.position - b.com)),
            shape->shape.get());

    const bool kinematic = rb.m_IsKinematic;
    // Bullet takes a mass of zero as immovable, which is what keeps forces and contacts from
    // moving a kinematic body.
    const float mass = kinematic ? 0.0f : rb.m_Mass;
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
        // Without solid colliders there is no extent to derive inertia from, so each axis gets a
        // tenth of the mass: 1 for a mass of 10.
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
    // Retired after the body has switched to the new compound, so the body is not left with a
    // freed shape.
    if (b.compound) impl.retiredShapes.push_back(std::move(b.compound));
    b.compound = std::move(compound);
    b.body->updateInertiaTensor();

    // setMassProps marks a body of zero mass as static, so both bits are cleared before the
    // kinematic one is set.
    int flags = b.body->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b.body->setCollisionFlags(flags);
    b.body->forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    b.body->setDeactivationTime(0);
    // Keeps addRigidBody from replacing the body's own gravity with the world's.
    b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Damping is off because PushBody applies drag itself.
    b.body->setDamping(0, 0);
    b.body->setSleepingThresholds(0.2f, 0.2f);

    PhysicsMaterial material;
    // A body has one friction and one bounce, taken from the first child that has a material;
    // without one the defaults apply.
    for (PhysicsShape* shape : b.children)
        if (shape->collider->material()) {
            material = *shape->collider->material();
            break;
        }
    b.body->setFriction(material.friction);
    b.body->setRestitution(material.bounciness);

    // Bullet's origin is the centre of mass, hence the rotated offset. PullBody subtracts the same
    // offset.
    const btTransform pose(ToBt(rotation), ToBt(position + rotation * b.com));
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    // The component holds the velocity, so a rebuild in mid-flight does not stop the body.
    b.body->setLinearVelocity(ToBt(rb.m_Velocity));
    b.body->setAngularVelocity(ToBt(rb.m_AngularVelocity));
    b.body->setUserIndex(kBodyObject);
    b.body->setUserPointer(&b);
    ApplyBodyGravity(b);
    ApplyBodyConstraints(b);
    impl.world.addRigidBody(b.body.get());
    b.lastPose = {position, rotation};
    b.placement.Forget();
    b.inWorld = true;
    b.dirty = false;
}

void PhysicsWorld::ApplyBodyGravity(PhysicsBody& b) {
    const bool gravity = b.rigidbody->m_UseGravity && !b.rigidbody->m_IsKinematic;
    // Bullet turns this acceleration into a force with the body's mass at the time of the call, so
    // the mass must be set first.
    b.body->setGravity(gravity ? ToBt(m_Gravity) : btVector3(0, 0, 0));
}

void PhysicsWorld::ApplyBodyConstraints(PhysicsBody& b) {
    const RigidbodyConstraints c = b.rigidbody->m_Constraints;
    // A factor of 0 cancels motion along or around that axis; 1 leaves it alone.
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
    const bool moveRequested = rb.m_HasMovePosition || rb.m_HasMoveRotation;
    if (!moveRequested && b.placement.Unchanged(*t)) return;
    Pose now{t->position(), t->rotation()};
    if (moveRequested) {
        if (rb.m_HasMovePosition) now.position = rb.m_MovePosition;
        if (rb.m_HasMoveRotation) now.rotation = rb.m_MoveRotation.normalized();
        rb.m_HasMovePosition = rb.m_HasMoveRotation = false;
        t->SetPositionAndRotation(now.position, now.rotation);
        // Read back because the transform may round the pose while converting it to local values;
        // comparing with the requested pose could then show a move where none took place.
        now = {t->position(), t->rotation()};
    }
    if (!SamePose(now, b.lastPose)) {
        const btTransform pose(ToBt(now.rotation), ToBt(now.position + now.rotation * b.com));
        b.body->setWorldTransform(pose);
        // For a kinematic body the interpolation pose keeps its old value, from which Bullet
        // derives the velocity in the next step: 0.1 units in 0.02 seconds make 5 per second. For
        // a dynamic body, placing it must not create speed.
        if (!rb.m_IsKinematic) {
            b.body->setInterpolationWorldTransform(pose);
            b.body->activate(true);
        }
        // Without this, queries before the next step would look for the body at its old bounds.
        m_Impl->world.updateSingleAabb(b.body.get());
        b.lastPose = now;
    }
    Settle(b.placement, *t, now, b.lastPose);
}

void PhysicsWorld::SyncShapePose(PhysicsShape& s) {
    if (!s.objectInWorld) return;
    Transform* t = s.collider->transform();
    if (s.placement.Unchanged(*t)) return;
    // Uses the transformed centre, matching AttachStandalone, as the Bullet shape is built around
    // its own origin.
    const Pose now{t->TransformPoint(s.center), t->rotation()};
    if (!SamePose(now, s.lastPose)) {
        s.object->setWorldTransform(btTransform(ToBt(now.rotation), ToBt(now.position)));
        m_Impl->world.updateSingleAabb(s.object.get());
        s.lastPose = now;
    }
    Settle(s.placement, *t, now, s.lastPose);
}

void PhysicsWorld::SyncTransforms() {
    Impl& s = *m_Impl;
    const bool restructured = s.structureDirty;
    if (restructured) Flush();
    // Taken first, so that a transform written during the sync is looked at again next time.
    const SyncMark mark{Transform::WriteCount(), Rigidbody::s_MoveRequests};
    // Fresh structure is synced regardless of the mark. An empty mark equals nothing, so the first
    // call also does the full pass.
    if (!restructured && s.synced == mark) return;
    for (auto& b : s.bodies) SyncBodyPose(*b);
    for (auto& shape : s.shapes) SyncShapePose(*shape);
    s.synced = mark;
}

// ---------------------------------------------------------------------------------------------------
// Step

void PhysicsWorld::Step(float dt) {
    Impl& s = *m_Impl;
    // A paused or zero step does nothing at all, so forces gathered so far wait for the next real
    // one.
    if (dt <= 0.0f) return;
    Flush();
    // Colliders that moved inside their body rebuild its compound.
    for (auto& b : s.bodies) {
        const Transform& t = *b->rigidbody->transform();
        for (const PhysicsShape* shape : b->children) {
            if (!shape) continue;
            // Compares with the pose baked into the compound by RebuildBody, within the tolerance
            // of SamePose. One moved child is enough, since a rebuild refreshes them all.
            if (!SamePose(PoseInBody(*shape, t), shape->lastPose)) {
                RebuildBody(*b);
                break;
            }
        }
    }
    // Bodies first: a move request writes the transform that the triggers below the body are then
    // read from.
    for (auto& b : s.bodies) SyncBodyPose(*b);
    for (auto& shape : s.shapes) SyncShapePose(*shape);
    // Runs on synced poses and before PushBody, so forces the wheels add to a rigid body still
    // count in this step.
    s.wheels.Step(dt, *this, s.queries);
    for (auto& b : s.bodies) PushBody(*b, dt);
    // Zero substeps tell Bullet to simulate exactly one step of length dt instead of splitting it
    // by its own fixed rate.
    s.world.stepSimulation(dt, 0);
    for (auto& b : s.bodies) PullBody(*b);
    // By now Flush has rebuilt the dirty bodies, so no compound refers to the parked shapes any
    // more.
    s.retiredShapes.clear();
    s.retiredMeshes.clear();
    // Comes last, when transforms and velocities already hold the result of the step.
    s.contacts.Report(s.dispatcher, *this);
}

void PhysicsWorld::PushBody(PhysicsBody& b, float dt) {
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    if (rb.m_IsKinematic) {
        // Nothing pushes a kinematic body, and leftovers must not fire once it turns dynamic.
        rb.m_Force = rb.m_Torque = rb.m_LinearImpulse = rb.m_AngularImpulse = Vector3::zero();
        rb.m_AngularAcceleration = rb.m_AngularVelocityChange = Vector3::zero();
        b.preStepVelocity = rb.m_Velocity;
        return;
    }
    // Dividing keeps drag stable at any strength, as the velocity shrinks without changing sign:
    // 10 with a drag of 1 and a dt of 0.25 becomes 8.
    Vector3 linear = rb.m_Velocity / (1.0f + rb.m_Drag * dt);
    // Angular acceleration and velocity change act directly on the velocity, independent of
    // inertia, unlike torque and angular impulse further down.
    Vector3 angular = (rb.m_AngularVelocity + rb.m_AngularAcceleration * dt + rb.m_AngularVelocityChange) /
                      (1.0f + rb.m_AngularDrag * dt);
    rb.ApplyConstraints(linear, angular);
    const bool pushed =
        rb.m_WakeRequested || rb.m_Force.sqrMagnitude() > 0.0f || rb.m_Torque.sqrMagnitude() > 0.0f ||
        rb.m_LinearImpulse.sqrMagnitude() > 0.0f || rb.m_AngularImpulse.sqrMagnitude() > 0.0f ||
        rb.m_AngularAcceleration.sqrMagnitude() > 0.0f || rb.m_AngularVelocityChange.sqrMagnitude() > 0.0f;
    // Resting bodies stay asleep unless something acts on them; waking each one every step would
    // defeat sleeping.
    if (pushed) body.activate(true);
    body.setLinearVelocity(ToBt(linear));
    body.setAngularVelocity(ToBt(angular));
    body.applyCentralForce(ToBt(rb.m_Force));
    body.applyTorque(ToBt(rb.m_Torque));
    body.applyCentralImpulse(ToBt(rb.m_LinearImpulse));
    body.applyTorqueImpulse(ToBt(rb.m_AngularImpulse));
    // Placed after the forces, so a sleep request wins over a push or wake request in the same
    // step.
    if (rb.m_SleepRequested) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.clearForces();
        body.setActivationState(ISLAND_SLEEPING);
    }
    // The accumulators cover a single step; kept values would be applied again in the next one.
    rb.m_Force = rb.m_Torque = rb.m_LinearImpulse = rb.m_AngularImpulse = Vector3::zero();
    rb.m_AngularAcceleration = rb.m_AngularVelocityChange = Vector3::zero();
    rb.m_SleepRequested = rb.m_WakeRequested = false;
    // Includes drag and impulses, but not the forces, which Bullet turns into velocity during the
    // step.
    b.preStepVelocity = FromBt(body.getLinearVelocity());
}

void PhysicsWorld::PullBody(PhysicsBody& b) {
    Rigidbody& rb = *b.rigidbody;
    const btRigidBody& body = *b.body;
    rb.m_Velocity = FromBt(body.getLinearVelocity());
    rb.m_AngularVelocity = FromBt(body.getAngularVelocity());
    // Velocities are copied in either case, but a kinematic body is led by its transform and an
    // inactive one has not moved, so neither writes a pose.
    if (rb.m_IsKinematic || !body.isActive()) return;
    const btTransform& pose = body.getWorldTransform();
    const Quaternion rotation = FromBt(pose.getRotation());
    const Pose now{FromBt(pose.getOrigin()) - rotation * b.com, rotation};
    // Skipping tiny changes avoids transform writes, which would make the next query sync
    // everything again.
    if (SamePose(now, b.lastPose)) return;
    Transform* t = rb.transform();
    t->SetPositionAndRotation(now.position, now.rotation);
    // Stores what the transform reports after rounding, so the next sync does not take the
    // difference for a move by the game.
    b.lastPose = {t->position(), t->rotation()};
    b.placement.Forget();
}

// ---------------------------------------------------------------------------------------------------
// Queries

QueryFilter PhysicsWorld::Filter(int32_t layerMask, QueryTriggerInteraction triggers) const {
    // An explicit choice by the caller overrides the global setting, which decides for UseGlobal
    // alone.
    const bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                             (triggers == QueryTriggerInteraction::UseGlobal && m_QueriesHitTriggers);
    return {layerMask, hitTriggers, nullptr};
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                           QueryTriggerInteraction triggers, RaycastHit* hit, const Rigidbody* ignoreBody) {
    // Queries see transforms written since the last step, because each one syncs before it asks
    // Bullet.
    SyncTransforms();
    QueryFilter filter = Filter(layerMask, triggers);
    filter.ignoreBody = ignoreBody;
    return m_Impl->queries.Raycast(origin, direction, maxDistance, filter, hit);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 int32_t layerMask, QueryTriggerInteraction triggers) {
    SyncTransforms();
    return m_Impl->queries.RaycastAll(origin, direction, maxDistance, Filter(layerMask, triggers));
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                              int32_t layerMask, QueryTriggerInteraction triggers, RaycastHit* hit) {
    SyncTransforms();
    return m_Impl->queries.SphereCast(origin, radius, direction, maxDistance, Filter(layerMask, triggers),
                                      hit);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 position, float radius, int32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
    SyncTransforms();
    return m_Impl->queries.OverlapSphere(position, radius, Filter(layerMask, triggers));
}

}  // namespace engine
