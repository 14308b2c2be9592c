#pragma once

#include <cstdint>

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along a local axis: a cylinder with two half-sphere caps; height includes the caps.
class CapsuleCollider : public Collider {
public:
    Vector3 center() const { return m_Center; }
    void SetCenter(Vector3 center);
    float radius() const { return m_Radius; }
    void SetRadius(float radius);
    float height() const { return m_Height; }
    void SetHeight(float height);
    // 0 = X, 1 = Y, 2 = Z.
    int32_t direction() const { return m_Direction; }
    void SetDirection(int32_t direction);

    ColliderGeometry Geometry() const override;

private:
    Vector3 m_Center;         // local centre
    float m_Radius = 0.5f;    // local radius
    float m_Height = 2.0f;    // local height, caps included
    int32_t m_Direction = 1;  // axis index
};

}  // namespace engine
