#pragma once
// The physics world's records of its components and the Bullet conversions its sources share. Included
// only by the physics sources; Bullet stays out of every public header.

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PlacementWatch.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriangleRayGrid.h"

namespace engine {

// Tags in btCollisionObject::getUserIndex telling what the user pointer holds.
constexpr int kBodyObject = 1;
constexpr int kShapeObject = 2;

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

inline bool SamePose(const Pose& a, const Pose& b) {
    return (a.position - b.position).sqrMagnitude() < 1e-10f &&
           std::fabs(Quaternion::Dot(a.rotation, b.rotation)) > 0.9999999f;
}

inline btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

class PhysicsWorld;
struct PhysicsBody;

// One collider in the world: its built shape and, unless it is a solid part of a rigid body, its own object.
struct PhysicsShape {
    Collider* collider = nullptr;               // the component
    std::unique_ptr<btTriangleMesh> mesh;       // triangles of a static mesh shape
    std::unique_ptr<btCollisionShape> shape;    // geometry at the built scale
    std::unique_ptr<TriangleRayGrid> rayGrid;   // a large static mesh's triangles for short rays, or null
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
    PlacementWatch placement{PlacementWatch::Watched::Placement};        // transform as object last synced
    PlacementWatch hierarchy{PlacementWatch::Watched::ScaleAndParents};  // chain as shape last resolved
};

// One rigid body: a compound of its solid colliders, centred on the centre of mass.
struct PhysicsBody {
    Rigidbody* rigidbody = nullptr;                                // the component
    std::unique_ptr<btCompoundShape> compound;                     // solid colliders
    std::unique_ptr<btRigidBody> body;                             // the simulated body
    std::vector<PhysicsShape*> children;                           // compound children by index
    Vector3 com;                                                   // centre of mass in use, body-local
    Pose lastPose;                                                 // transform pose last applied or written
    PlacementWatch placement{PlacementWatch::Watched::Placement};  // transform as body last synced
    Vector3 preStepVelocity;                                       // linear velocity before the last step
    bool dirty = true;                                             // compound and mass must be rebuilt
    bool inWorld = false;                                          // body is added to the world
};

inline PhysicsBody* AsBody(const btCollisionObject* o) {
    return o->getUserIndex() == kBodyObject ? static_cast<PhysicsBody*>(o->getUserPointer()) : nullptr;
}
inline PhysicsShape* AsShape(const btCollisionObject* o) {
    return o->getUserIndex() == kShapeObject ? static_cast<PhysicsShape*>(o->getUserPointer()) : nullptr;
}
inline int32_t LayerOf(const PhysicsShape& s) {
    return s.collider->gameObject()->layer();
}

// Pairs that can never report or collide: parts of one body, static against static, kinematic against
// static (solid pairs need a dynamic body, trigger pairs a rigid body on one side).
bool StructurallyPaired(const btCollisionObject* a, const btCollisionObject* b);

// The layer matrix lets the two colliders touch.
bool LayersAllowed(const PhysicsWorld& world, const PhysicsShape& a, const PhysicsShape& b);

// The collider a manifold or query side stands for: a compound child by index, or the object's own.
PhysicsShape* ColliderSide(const btCollisionObject* o, int childIndex);

}  // namespace engine
