#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/PlacementWatch.h"

namespace engine {

class PhysicsQueries;
class PhysicsWorld;
class Rigidbody;
class WheelCollider;

// The ray-cast wheels of the world: each step a suspension ray per wheel, then spring, drive, brake and
// grip forces on the wheel's rigid body.
class WheelSimulation {
public:
    void Add(WheelCollider& wheel);
    void Remove(WheelCollider& wheel);
    // Forgets every wheel (they are gone already).
    void Clear();
    // Runs before the solver, on the world as synced for the step.
    void Step(float dt, const PhysicsWorld& world, const PhysicsQueries& queries);

private:
    // Finds each wheel's rigid body again and counts the wheels on each body.
    void ResolveOwners();
    bool OwnersStale() const;

    // One wheel's ray and, when it touches ground under a dynamic body, its forces on that body.
    static void StepWheel(WheelCollider& wheel, Rigidbody* rb, float wheelsOnBody, float dt,
                          const PhysicsWorld& world, const PhysicsQueries& queries);

    std::vector<WheelCollider*> m_Wheels;   // in registration order
    std::vector<Rigidbody*> m_Owners;       // the nearest rigid body above each wheel, as last resolved
    std::vector<float> m_WheelsOnBody;      // wheels sharing each wheel's body
    std::vector<PlacementWatch> m_Parents;  // each wheel's parents as last resolved
    uint64_t m_ResolvedGeneration = 0;      // the rigid body generation the owners were resolved against
    bool m_Resolved = false;                // no wheel came or went since the owners were resolved
};

}  // namespace engine
