#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace race {

// A traffic car's body: its road collider, mass, centre of mass and wheel anchors and look.
class AIVehicleBody : public engine::Component {
public:
    // Height of the car's origin above the road for a wheel radius.
    float GetContactWheelPointOffset(float wheelRadius) const;

    engine::Ref<engine::GameObject> colliderRoad;  // meets the road, the player and the other cars
    engine::Ref<engine::Transform> centerOfMass;   // the rigid body's centre of mass
    float mass = 1000.0f;                          // the rigid body's mass with this body
    engine::Ref<engine::Transform> forwardWheel;   // front right wheel anchor
    engine::Ref<engine::Transform> backWheel;      // back right wheel anchor
    engine::Mesh* wheelMesh = nullptr;             // the wheels' mesh
    engine::Material* wheelMaterial = nullptr;     // the wheels' material
};

}  // namespace race
