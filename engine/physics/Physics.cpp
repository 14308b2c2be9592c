/*
 * Gives game code a static front to the single PhysicsWorld. Settings and queries are forwarded
 * there, and no state is kept here. The overloads differ in how a ray is described and whether hit
 * details are wanted; line casts are reduced to ray casts first.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

// A hit on a child collider gives the transform of the body it belongs to; the collider's own is
// used only without a body. A hit with no collider gives null.
Transform* RaycastHit::transform() const {
    if (Rigidbody* body = rigidbody()) return body->transform();
    return collider ? collider->transform() : nullptr;
}

Vector3 Physics::gravity() {
    return PhysicsWorld::Instance().gravity();
}

void Physics::SetGravity(Vector3 gravity) {
    PhysicsWorld::Instance().SetGravity(gravity);
}

bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Instance().queriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool hit) {
    PhysicsWorld::Instance().SetQueriesHitTriggers(hit);
}

void Physics::IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore) {
    PhysicsWorld::Instance().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) {
    return PhysicsWorld::Instance().GetIgnoreLayerCollision(layer1, layer2);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    // The null hit pointer marks a plain yes-or-no query, with no details to fill in.
    return PhysicsWorld::Instance().Raycast(origin, direction, maxDistance, layerMask, triggers, nullptr);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int32_t layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Instance().Raycast(origin, direction, maxDistance, layerMask, triggers, &hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int32_t layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Instance().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

bool Physics::Linecast(Vector3 start, Vector3 end, int32_t layerMask, QueryTriggerInteraction triggers) {
    // The longer overload needs somewhere to write the hit; it is dropped here.
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, triggers);
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int32_t layerMask,
                       QueryTriggerInteraction triggers) {
    // The difference serves as direction and, through its length, as range, so nothing beyond end
    // is reached: from (0, 0, 0) to (3, 0, 4) the range is 5. It is passed on without being
    // normalised, and equal points give a zero direction and range.
    const Vector3 delta = end - start;
    return Raycast(start, delta, hit, delta.magnitude(), layerMask, triggers);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int32_t layerMask, QueryTriggerInteraction triggers) {
    // The world takes the hit last and as a pointer, unlike the parameter order here, so keep the
    // two apart when changing either signature.
    return PhysicsWorld::Instance().SphereCast(origin, radius, direction, maxDistance, layerMask, triggers,
                                               &hit);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    return PhysicsWorld::Instance().OverlapSphere(position, radius, layerMask, triggers);
}

void Physics::SyncTransforms() {
    PhysicsWorld::Instance().SyncTransforms();
}

}  // namespace engine
