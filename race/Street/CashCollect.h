#pragma once

#include <cstdint>

#include "core/AudioSystem/AudioCueProperties.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "race/RoadItems/ISetActiveAndTransform.h"

namespace core {
class VoidEventChannelSO;
}

namespace engine {
class Collider;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace race {

// A street coin on the road: the player's car takes it; placed too close to an obstacle it stays hidden
// until its next placement, and placed on the road it lifts itself out of the surface.
class CashCollect : public engine::Component, public ISetActiveAndTransform {
public:
    static constexpr float kTurnSpeed = 60.0f;     // degrees per second about the coin's up
    static constexpr float kLiftRayStart = 1.05f;  // the lift check's ray starts this far above the coin
    static constexpr float kLiftRayLength = 1.0f;
    static constexpr float kLiftStep = 0.3f;  // height gained per hit of the lift check

    void SetPositionAndRotation(engine::Vector3 position, engine::Quaternion rotation) override;
    // Activation also shows the coin, unless its placement met an obstacle.
    void SetSceneObjectActive(bool active) override;

    void OnTriggerEnter(engine::Collider& other) override;
    void LateUpdate() override;

    // ------------------------------------------------------------------ set in the template
    engine::Ref<engine::ParticleSystem> collectEffect;
    core::VoidEventChannelSO* collectItem = nullptr;  // one coin collected
    int32_t roadLayer = 0;                            // road layers of the lift check
    engine::Ref<engine::Transform> model;             // the visible coin
    int32_t obstacleLayer = 0;                        // layers that hide a coin placed near them
    float radius = 1.0f;                              // of the obstacle test
    core::AudioCueProperties collectAudio;

    // ------------------------------------------------------------------ state
    bool checkPhysic = false;   // a lift check is pending
    bool nearObstacle = false;  // the last placement met an obstacle

private:
    bool ModelShown() const;
};

}  // namespace race
