#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"

class btCollisionWorld;

namespace engine {

class Collider;
class Rigidbody;
struct PhysicsShape;

// Which colliders a query reports.
struct QueryFilter {
    int32_t layerMask = Physics::AllLayers;  // layers reported
    bool hitTriggers = true;                 // triggers reported
    const Rigidbody* ignoreBody = nullptr;   // colliders of this body are skipped

    bool Accepts(const PhysicsShape* shape) const;
};

// Ray, sweep and overlap queries against the simulated world as it stands (the caller syncs it first).
class PhysicsQueries {
public:
    explicit PhysicsQueries(btCollisionWorld& world) : m_World(world) {}

    // Closest accepted hit along the ray.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter,
                 RaycastHit* hit) const;
    // Every accepted hit, nearest first.
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                       const QueryFilter& filter) const;
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                    const QueryFilter& filter, RaycastHit* hit) const;
    // Accepted colliders touching the sphere, in the order first touched.
    std::vector<Collider*> OverlapSphere(Vector3 position, float radius, const QueryFilter& filter) const;

private:
    btCollisionWorld& m_World;  // the simulated world
};

}  // namespace engine
