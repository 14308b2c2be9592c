/*
 * Holds a particle effect at a camera-relative offset and plays it after an optional delay.
 * OnEnable finds the main camera and either plays at once or starts a coroutine, which OnDisable
 * cancels; LateUpdate then copies the camera's pose.
 */
#include "race/Camera/FollowMainCamera.h"

#include "engine/render/Camera.h"

namespace race {

void FollowMainCamera::Awake() {
    _particleSystem = GetComponent<engine::ParticleSystem>();
}

void FollowMainCamera::OnEnable() {
    // Cleared first, so that without a main camera the effect neither follows an earlier target
    // nor plays.
    _updateTransform = false;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    _target = camera->transform();
    _updateTransform = true;
    if (_timeDelay <= 0.0f) {
        if (engine::ParticleSystem* effect = _particleSystem.Get()) effect->Play();
        return;
    }
    m_PendingPlay = StartCoroutine(IEPlay());
}

void FollowMainCamera::OnDisable() {
    if (m_PendingPlay) StopCoroutine(m_PendingPlay);
    m_PendingPlay = {};
}

engine::Routine FollowMainCamera::IEPlay() {
    co_await engine::WaitForSeconds(_timeDelay);
    // The wait is over, so the handle is dropped and OnDisable has no finished coroutine to stop.
    m_PendingPlay = {};
    if (engine::ParticleSystem* effect = _particleSystem.Get()) effect->Play();
}

void FollowMainCamera::LateUpdate() {
    if (!_updateTransform) return;
    const engine::Transform* camera = _target.Get();
    if (!camera) return;
    const engine::Quaternion rotation = camera->rotation();
    transform()->SetRotation(rotation);
    // The offset turns with the camera. For an unrotated camera at (10, 5, 0) the effect sits at
    // (10, 17, 25).
    transform()->SetPosition(camera->position() + rotation * kOffset);
}

}  // namespace race
