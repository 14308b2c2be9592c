/*
 * Decides which Bullet objects may form a pair and maps an object, with a child index, back to its
 * collider record. Both rest on the user index tag, which tells rigid bodies from colliders with
 * an object of their own.
 */
#include "engine/physics/PhysicsEntries.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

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

}  // namespace

bool StructurallyPaired(const btCollisionObject* a, const btCollisionObject* b) {
    if (a->getUserIndex() == 0 || b->getUserIndex() == 0) return true;  // query objects
    PhysicsBody* ownerA = OwnerOf(a);
    PhysicsBody* ownerB = OwnerOf(b);
    if (ownerA && ownerA == ownerB) return false;
    // One owner is enough here and it may be kinematic, so a kinematic body meets a standalone
    // trigger.
    if (IsTrigger(a) || IsTrigger(b)) return ownerA || ownerB;
    return IsDynamicBody(a) || IsDynamicBody(b);
}

bool LayersAllowed(const PhysicsWorld& world, const PhysicsShape& a, const PhysicsShape& b) {
    return !world.GetIgnoreLayerCollision(LayerOf(a), LayerOf(b));
}

PhysicsShape* ColliderSide(const btCollisionObject* o, int childIndex) {
    if (PhysicsShape* s = AsShape(o)) return s;
    if (PhysicsBody* b = AsBody(o)) {
        if (childIndex >= 0 && childIndex < static_cast<int>(b->children.size()))
            return b->children[childIndex];
        // A single child needs no valid index. The result can be null, also for a slot emptied by
        // RemoveCollider.
        if (b->children.size() == 1) return b->children[0];
    }
    return nullptr;
}

}  // namespace engine
