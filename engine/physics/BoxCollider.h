#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box around a local centre.
class BoxCollider : public Collider {
public:
    Vector3 center() const { return m_Center; }
    void SetCenter(Vector3 center);
    Vector3 size() const { return m_Size; }
    void SetSize(Vector3 size);

    ColliderGeometry Geometry() const override;

private:
    Vector3 m_Center;                 // local centre
    Vector3 m_Size = Vector3::one();  // local size
};

}  // namespace engine
