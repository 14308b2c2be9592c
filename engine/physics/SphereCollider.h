#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around a local centre.
class SphereCollider : public Collider {
public:
    Vector3 center() const { return m_Center; }
    void SetCenter(Vector3 center);
    float radius() const { return m_Radius; }
    void SetRadius(float radius);

    ColliderGeometry Geometry() const override;

private:
    Vector3 m_Center;       // local centre
    float m_Radius = 0.5f;  // local radius
};

}  // namespace engine
