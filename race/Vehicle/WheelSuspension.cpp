/*
 * Moves the drawn wheel to the simulated wheel's pose from the physics step, throttled by a
 * real-time clock that starts in Awake.
 */
#include "race/Vehicle/WheelSuspension.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"

namespace race {

void WheelSuspension::Awake() {
    lastUpdate = engine::Time::realtimeSinceStartup();
    if (engine::MeshRenderer* renderer = meshRender.Get()) renderer->SetEnabled(awakeMeshEnable);
}

void WheelSuspension::FixedUpdate() {
    const float now = engine::Time::realtimeSinceStartup();
    // With steps 0.02 real seconds apart, 0.04 is still too early, so every third step copies.
    // Game time scale does not change this interval.
    if (now - lastUpdate < kPoseInterval) return;
    lastUpdate = now;
    engine::GameObject* model = wheelModel.Get();
    engine::WheelCollider* collider = wheelCollider.Get();
    if (!model || !collider) return;
    engine::Vector3 position;
    engine::Quaternion rotation;
    collider->GetWorldPose(position, rotation);
    model->transform()->SetPositionAndRotation(position, rotation);
}

}  // namespace race
