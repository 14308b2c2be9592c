/*
 * Answers ray, sweep and overlap queries by handing Bullet a callback that filters hits and turns
 * them into engine types. Each query checks its input, limits the length, runs one Bullet test and
 * reads the result from its callback. QueryFilter::Accepts is the shared gate: the callbacks look
 * up the PhysicsShape behind a hit and ask it before recording anything. Hit fractions run from 0
 * to 1 along the cast, and the callbacks multiply them by the cast length to get distances.
 */
#include "engine/physics/PhysicsQueries.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsEntries.h"

namespace engine {

namespace {

// Longest ray a query casts; "infinite" rays stop here.
constexpr float kMaxRayLength = 100000.0f;

// Closest or all ray hits through the filter.
class RayCallback final : public btCollisionWorld::RayResultCallback {
public:
    // Expects a normalized direction and a finite length, since the end point is computed from
    // both and fractions are scaled by the length. With a non-null list each accepted hit is
    // collected; otherwise the closest one is kept in best. The filter is held by reference and
    // must outlive the callback.
    RayCallback(Vector3 origin, Vector3 direction, float length, const QueryFilter& filter,
                const btCollisionObject* ignore, std::vector<RaycastHit>* all)
        : from(ToBt(origin)),
          to(ToBt(origin + direction * length)),
          m_Origin(origin),
          m_Direction(direction),
          m_Length(length),
          m_Filter(filter),
          m_Ignore(ignore),
          m_All(all) {
        // The sub-simplex caster is off by up to a millimetre from hit to hit, which makes suspensions buzz.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    // Does more than answer: for a mesh with a grid it casts the ray right here and reports the
    // hits, then returns false so that Bullet does not test the same mesh a second time.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Skips the ignored body's whole compound before any shape test. Triggers of that body are
        // objects of their own and are refused by the filter instead.
        if (object == m_Ignore || !btCollisionWorld::RayResultCallback::needsCollision(proxy)) return false;
        // A collider of its own that the filter refuses needs no test against the ray at all.
        const PhysicsShape* shape = AsShape(object);
        // A rigid body's compound can mix layers, so its children are filtered one by one in
        // addSingleResult.
        if (!shape) return true;
        if (!m_Filter.Accepts(shape)) return false;
        // A large mesh is met here through its grid, in its place in the broadphase's order, unless the ray
        // is too long for the grid; then Bullet walks its tree.
        return !(shape->rayGrid && object == shape->object.get() &&
                 const_cast<RayCallback*>(this)->CastThroughGrid(*object, *shape->rayGrid));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // The index means a child only for a compound. For a standalone mesh it is a triangle
        // number, so -1 is passed on instead.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        const PhysicsShape* shape =
            ColliderSide(r.m_collisionObject, AsBody(r.m_collisionObject) ? child : -1);
        // Returning the unchanged fraction keeps a refused hit from shortening the ray and hiding
        // what lies behind it.
        if (!m_Filter.Accepts(shape)) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RaycastHit hit;
        // A fraction of 0.25 on a ray of length 40 gives a distance of 10.
        hit.distance = r.m_hitFraction * m_Length;
        hit.point = m_Origin + m_Direction * hit.distance;
        hit.normal = FromBt(normal.normalized());
        hit.collider = shape->collider;
        // The base class's hasHit() tests this pointer, and Raycast relies on it.
        m_collisionObject = r.m_collisionObject;
        if (m_All) {
            m_All->push_back(hit);
            // The fraction stays as it was, so farther hits are still reported; RaycastAll sorts
            // them afterwards.
            return m_closestHitFraction;
        }
        m_closestHitFraction = r.m_hitFraction;
        best = hit;
        return m_closestHitFraction;
    }

    const btVector3 from;  // the ray as handed to Bullet
    const btVector3 to;
    RaycastHit best;  // the closest accepted hit

private:
    // What Bullet's walk of a mesh's tree does with the triangles it meets, fed by the grid instead.
    class GridTriangles final : public btTriangleRaycastCallback {
    public:
        GridTriangles(const btVector3& from, const btVector3& to, RayCallback& ray,
                      const btCollisionObject& mesh)
            : btTriangleRaycastCallback(from, to, ray.m_flags), m_Ray(ray), m_Mesh(mesh) {
            // Starting from the closest hit so far lets triangles behind it be dropped early.
            m_hitFraction = ray.m_closestHitFraction;
        }
        btScalar reportHit(const btVector3& hitNormalLocal, btScalar hitFraction, int partId,
                           int triangleIndex) override {
            btCollisionWorld::LocalShapeInfo shapeInfo;
            shapeInfo.m_shapePart = partId;
            shapeInfo.m_triangleIndex = triangleIndex;
            const btVector3 hitNormalWorld = m_Mesh.getWorldTransform().getBasis() * hitNormalLocal;
            btCollisionWorld::LocalRayResult result(&m_Mesh, &shapeInfo, hitNormalWorld, hitFraction);
            // The normal was rotated to world space above, hence true. The returned fraction
            // becomes the new limit for the triangles that follow.
            return m_Ray.addSingleResult(result, true);
        }

    private:
        RayCallback& m_Ray;
        const btCollisionObject& m_Mesh;
    };

    // The ray in the mesh's frame, as Bullet puts it there, against the triangles the grid finds near it.
    bool CastThroughGrid(const btCollisionObject& mesh, const TriangleRayGrid& grid) {
        const btTransform toMesh = mesh.getWorldTransform().inverse();
        const btVector3 fromLocal = toMesh * from;
        const btVector3 toLocal = toMesh * to;
        GridTriangles triangles(fromLocal, toLocal, *this, mesh);
        return grid.Cast(fromLocal, toLocal, triangles);
    }

    Vector3 m_Origin;
    Vector3 m_Direction;
    float m_Length;
    const QueryFilter& m_Filter;
    const btCollisionObject* m_Ignore;
    std::vector<RaycastHit>* m_All;
};

class SweepCallback final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCallback(float length, const QueryFilter& filter) : m_Length(length), m_Filter(filter) {}

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        const PhysicsShape* shape =
            ColliderSide(r.m_hitCollisionObject, AsBody(r.m_hitCollisionObject) ? child : -1);
        if (!m_Filter.Accepts(shape)) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace ? r.m_hitNormalLocal
                               : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        m_closestHitFraction = r.m_hitFraction;
        // This is how far the sphere's centre travels before touching, not the distance from the
        // origin to the contact point.
        best.distance = r.m_hitFraction * m_Length;
        best.point = FromBt(r.m_hitPointLocal);
        best.normal = FromBt(normal.normalized());
        best.collider = shape->collider;
        // Kept separately from Bullet's own state so that a hit is reported just when best was
        // filled.
        hasHitAccepted = true;
        return m_closestHitFraction;
    }

    RaycastHit best;              // the closest accepted hit
    bool hasHitAccepted = false;  // best is set

private:
    float m_Length;
    const QueryFilter& m_Filter;
};

class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(const btCollisionObject* probe, const QueryFilter& filter)
        : m_Probe(probe), m_Filter(filter) {}

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet may put the probe on either side of the pair, so the other object and its index
        // are picked together.
        const bool probeFirst = w0->getCollisionObject() == m_Probe;
        const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        const int index = probeFirst ? index1 : index0;
        const PhysicsShape* shape = ColliderSide(other, AsBody(other) ? index : -1);
        // Contact points can be reported with a small gap still open; a positive distance means
        // the surfaces do not touch yet.
        if (cp.getDistance() > 0.0f || !m_Filter.Accepts(shape)) return 0;
        // One collider can produce several contact points but is listed once.
        if (std::find(found.begin(), found.end(), shape->collider) == found.end())
            found.push_back(shape->collider);
        return 0;
    }

    std::vector<Collider*> found;  // in the order first touched

private:
    const btCollisionObject* m_Probe;
    const QueryFilter& m_Filter;
};

}  // namespace

bool QueryFilter::Accepts(const PhysicsShape* shape) const {
    if (!shape) return false;
    const Collider& c = *shape->collider;
    const int32_t layer = c.gameObject()->layer();
    // Also keeps the shift below within the width of the mask.
    if (layer < 0 || layer >= LayerMask::kLayerCount) return false;
    // A mask of 5 has bits 0 and 2 set: for layer 2 the shift gives 1 and passes, for layer 1 it
    // gives 2, whose lowest bit is 0, and fails.
    if (((static_cast<uint32_t>(layerMask) >> layer) & 1u) == 0) return false;
    if (c.isTrigger() && !hitTriggers) return false;
    return !ignoreBody || !shape->owner || shape->owner->rigidbody != ignoreBody;
}

bool PhysicsQueries::Raycast(Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter,
                             RaycastHit* hit) const {
    const Vector3 unit = direction.normalized();
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones.
    if (unit.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return false;
    // An infinite distance would give an end point that is not finite.
    const float length = std::min(maxDistance, kMaxRayLength);
    const Rigidbody* ignoreBody = filter.ignoreBody;
    // A body that has not been built into the world has no object to skip.
    const btCollisionObject* ignore = ignoreBody && ignoreBody->m_Body && ignoreBody->m_Body->inWorld
                                          ? ignoreBody->m_Body->body.get()
                                          : nullptr;
    RayCallback callback(origin, unit, length, filter, ignore, nullptr);
    m_World.rayTest(callback.from, callback.to, callback);
    if (!callback.hasHit()) return false;
    // The caller may pass null to learn just whether something was hit. On a miss the hit is left
    // untouched.
    if (hit) *hit = callback.best;
    return true;
}

std::vector<RaycastHit> PhysicsQueries::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                   const QueryFilter& filter) const {
    std::vector<RaycastHit> hits;
    const Vector3 unit = direction.normalized();
    if (unit.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return hits;
    const float length = std::min(maxDistance, kMaxRayLength);
    RayCallback callback(origin, unit, length, filter, nullptr, &hits);
    m_World.rayTest(callback.from, callback.to, callback);
    // Hits at equal distance keep the order in which they were reported.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool PhysicsQueries::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                const QueryFilter& filter, RaycastHit* hit) const {
    const Vector3 unit = direction.normalized();
    if (unit.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f) || !(radius > 0.0f)) return false;
    const float length = std::min(maxDistance, kMaxRayLength);
    const btSphereShape sphere(radius);
    SweepCallback callback(length, filter);
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    // Both transforms share the identity rotation, so the sphere's centre moves in a straight
    // line.
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + unit * length));
    m_World.convexSweepTest(&sphere, from, to, callback);
    if (!callback.hasHitAccepted) return false;
    if (hit) *hit = callback.best;
    return true;
}

std::vector<Collider*> PhysicsQueries::OverlapSphere(Vector3 position, float radius,
                                                     const QueryFilter& filter) const {
    if (!(radius > 0.0f)) return {};
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    // The probe is not added to the world; it lives on the stack for this one test.
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
    OverlapCallback callback(&probe, filter);
    m_World.contactTest(&probe, callback);
    return callback.found;
}

}  // namespace engine
