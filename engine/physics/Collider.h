#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"
#include "engine/physics/PhysicsMaterial.h"

namespace engine {

class Rigidbody;
struct PhysicsShape;

// The geometry a collider hands to the physics world, in its transform's local space (unscaled).
struct ColliderGeometry {
    enum class Kind { Box, Sphere, Capsule, TriangleMesh, ConvexMesh };
    Kind kind = Kind::Box;
    Vector3 center;                                  // local offset of the shape
    Vector3 size;                                    // box size
    float radius = 0.0f;                             // sphere and capsule radius
    float height = 0.0f;                             // capsule height, caps included
    int32_t direction = 1;                           // capsule axis: 0 X, 1 Y, 2 Z
    const std::vector<Vector3>* vertices = nullptr;  // mesh vertices
    const std::vector<int32_t>* indices = nullptr;   // mesh triangles, three per face
};

// Base of every shape that takes part in the physics world. Without a rigid body among its parents a
// collider is static and follows its transform each step; a trigger reports overlaps and blocks nothing.
class Collider : public Component {
public:
    bool isTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool trigger);
    // The nearest rigid body on this object or a parent, while both are in the world.
    Rigidbody* attachedRigidbody() const { return m_AttachedRigidbody; }
    // World-space box around the shape; empty while the collider is not in the world.
    Bounds bounds() const;
    const std::optional<PhysicsMaterial>& material() const { return m_Material; }
    void SetMaterial(std::optional<PhysicsMaterial> material);

    virtual ColliderGeometry Geometry() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Subclasses call this when their geometry changes.
    void GeometryChanged();

private:
    friend class PhysicsWorld;

    PhysicsShape* m_Shape = nullptr;            // the shape in the physics world while enabled
    Rigidbody* m_AttachedRigidbody = nullptr;   // kept by the physics world
    bool m_IsTrigger = false;                   // reports overlaps instead of colliding
    std::optional<PhysicsMaterial> m_Material;  // friction and bounce; the world's default when empty
};

}  // namespace engine
