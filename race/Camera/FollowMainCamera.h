#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"

namespace race {

// Keeps a particle effect (weather and the like) at a fixed place in front of the main camera, and starts
// it a while after it is enabled.
class FollowMainCamera : public engine::Component {
public:
    static constexpr engine::Vector3 kOffset{0.0f, 12.0f, 25.0f};  // above and ahead, in the camera's frame

    // Takes the particle system.
    void Awake() override;
    // Follows the main camera, when there is one, and plays the effect after the delay.
    void OnEnable() override;
    // A pending start is cancelled.
    void OnDisable() override;
    void LateUpdate() override;

    // ------------------------------------------------------------------ set in the scene
    float _timeDelay = 0.0f;  // scaled seconds from enabling to playing

    // ------------------------------------------------------------------ state
    engine::Ref<engine::Transform> _target;               // the main camera's transform
    bool _updateTransform = false;                        // following the camera
    engine::Ref<engine::ParticleSystem> _particleSystem;  // the effect

private:
    engine::Routine IEPlay();

    engine::Coroutine m_PendingPlay;  // the delayed start
};

}  // namespace race
