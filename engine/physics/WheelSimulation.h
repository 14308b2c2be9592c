#pragma once

#include <vector>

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
    void Clear() { m_Wheels.clear(); }
    // Runs before the solver, on the world as synced for the step.
    void Step(float dt, const PhysicsWorld& world, const PhysicsQueries& queries);

private:
    // One wheel's ray and, when it touches ground under a dynamic body, its forces on that body.
    static void StepWheel(WheelCollider& wheel, Rigidbody* rb, float wheelsOnBody, float dt,
                          const PhysicsWorld& world, const PhysicsQueries& queries);

    std::vector<WheelCollider*> m_Wheels;  // in registration order
    std::vector<Rigidbody*> m_Owners;      // each wheel's body during a step
};

}  // namespace engine
