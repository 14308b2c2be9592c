#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"

namespace engine {

class Collider;
class Rigidbody;
class WheelCollider;
struct PhysicsBody;
struct PhysicsShape;
struct QueryFilter;

// The physics server behind the components and Physics queries: it keeps the simulated world, runs one
// step per fixed step of the frame loop and sends contact and trigger callbacks. Components register in
// OnEnable and leave in OnDisable.
class PhysicsWorld {
public:
    static PhysicsWorld& Instance();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);
    // Mass, kinematic switch, centre of mass, gravity or constraints changed.
    void BodyChanged(Rigidbody& rigidbody);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    // Geometry, trigger switch or material changed.
    void ColliderChanged(Collider& collider);
    void AddWheel(WheelCollider& wheel);
    void RemoveWheel(WheelCollider& wheel);
    bool IsSleeping(const Rigidbody& rigidbody) const;

    Vector3 gravity() const { return m_Gravity; }
    void SetGravity(Vector3 gravity);
    bool queriesHitTriggers() const { return m_QueriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { m_QueriesHitTriggers = hit; }
    void IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore);
    bool GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) const;
    // The layers that collide with a layer.
    int32_t CollisionMask(int32_t layer) const;

    // Closest hit along the ray; colliders of ignoreBody are skipped.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                 QueryTriggerInteraction triggers, RaycastHit* hit, const Rigidbody* ignoreBody = nullptr);
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                       int32_t layerMask, QueryTriggerInteraction triggers);
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, int32_t layerMask,
                    QueryTriggerInteraction triggers, RaycastHit* hit);
    std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int32_t layerMask,
                                         QueryTriggerInteraction triggers);

    // Brings the world in line with the components and transforms.
    void SyncTransforms();
    // One simulation step: transforms in, wheels, forces, solve, transforms out, callbacks.
    void Step(float dt);

private:
    struct Impl;

    PhysicsWorld();
    void Clear();
    void RemoveAllFromWorld();
    void Flush();
    void ResolveShape(PhysicsShape& shape);
    // Puts the shape in the world as a part of owner's compound or as an object of its own.
    void Place(PhysicsShape& shape, Rigidbody* rigidbody, PhysicsBody* owner, bool child, bool rebuild);
    void BuildShape(PhysicsShape& shape);
    void RebuildBody(PhysicsBody& body);
    void AttachStandalone(PhysicsShape& shape);
    void DetachStandalone(PhysicsShape& shape);
    void SyncBodyPose(PhysicsBody& body);
    void SyncShapePose(PhysicsShape& shape);
    void PushBody(PhysicsBody& body, float dt);
    void PullBody(PhysicsBody& body);
    void ApplyBodyGravity(PhysicsBody& body);
    void ApplyBodyConstraints(PhysicsBody& body);
    QueryFilter Filter(int32_t layerMask, QueryTriggerInteraction triggers) const;

    std::unique_ptr<Impl> m_Impl;                // the simulated world and its entries
    Vector3 m_Gravity{0.0f, -9.81f, 0.0f};       // world gravity
    bool m_QueriesHitTriggers = true;            // UseGlobal reports triggers
    std::array<uint32_t, 32> m_IgnoredLayers{};  // bit b of entry a: layers a and b ignore each other
};

}  // namespace engine
