#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class MeshFilter;
class MeshRenderer;
class WheelCollider;
}  // namespace engine

namespace race {

// Keeps a wheel model on its collider, copying the pose at most 24 times per real second.
class WheelSuspension : public engine::Component {
public:
    static constexpr float kPoseInterval = 0.041666668f;  // 1/24 s of real time

    void Awake() override;
    void FixedUpdate() override;

    engine::Ref<engine::GameObject> wheelModel;        // the drawn wheel
    engine::Ref<engine::WheelCollider> wheelCollider;  // the simulated wheel
    engine::Ref<engine::MeshRenderer> meshRender;      // the model's renderer
    engine::Ref<engine::MeshFilter> meshFilter;        // the model's mesh
    bool awakeMeshEnable = true;                       // renderer state when created
    float lastUpdate = 0.0f;                           // real time of the last pose copy
};

}  // namespace race
