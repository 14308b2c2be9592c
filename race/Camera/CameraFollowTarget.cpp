/*
 * Eases a camera rig toward the poses it is handed and animates the camera's field of view. Both
 * follow speeds start at zero, so the easing overload leaves the rig still until StartGame ramps
 * them up; the overload without a time step places it at once regardless. ResetState returns to
 * the still state. The field of view runs on its own tween, found by m_InstanceId, which Awake
 * must set before a nitro effect begins.
 */
#include "race/Camera/CameraFollowTarget.h"

#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"

namespace race {

using engine::Quaternion;
using engine::Vector3;

void CameraFollowTarget::Awake() {
    m_Transform = transform();
    // Read before nitro can widen the view, because EndNitroCameraEffect returns to this value.
    if (const engine::Camera* camera = mainCamera.Get()) cacheFieldOfView = camera->fieldOfView();
    m_InstanceId = GetInstanceID();
}

void CameraFollowTarget::UpdateTargetTransform(Vector3, Vector3 position, Quaternion rotation, float dt) {
    engine::Transform* rig = m_Transform.Get();
    if (!rig) return;
    const Vector3 current = rig->localPosition();
    // Covers a share of the remaining distance: at speed 10 and a step of 0.02 s that is 0.2, so a
    // gap of 5 shrinks to 4. The clamp caps the share at 1, so a long step lands on the target
    // instead of passing it.
    rig->SetLocalPosition(current +
                          (position - current) * engine::Mathf::Clamp01(currentTranslateSpeed * dt));
    rig->SetLocalRotation(Quaternion::Slerp(rig->localRotation(), rotation, currentRotateSpeed * dt));
}

void CameraFollowTarget::UpdateTargetTransform(Vector3 position, Quaternion rotation) {
    engine::Transform* rig = m_Transform.Get();
    if (!rig) return;
    rig->SetLocalPosition(position);
    rig->SetLocalRotation(rotation);
}

void CameraFollowTarget::StartGame() {
    // A ramp still running would write the same speed as the new one, so it is killed first. The
    // new ramp starts from the current speed.
    rotateSpeedTween.Kill();
    rotateSpeedTween = engine::Tweens::To<float>([this] { return currentRotateSpeed; },
                                                 [this](float value) { currentRotateSpeed = value; },
                                                 cameraRotateSpeed, m_StartRotationDuration)
                           .SetEase(m_AnimationRotationStartGame)
                           .SetLink(this);
    translateSpeedTween.Kill();
    translateSpeedTween = engine::Tweens::To<float>([this] { return currentTranslateSpeed; },
                                                    [this](float value) { currentTranslateSpeed = value; },
                                                    cameraTranslateSpeed, m_StartDuration)
                              .SetEase(m_AnimationStartGame)
                              .SetLink(this);
}

void CameraFollowTarget::ResetState() {
    // The ramps must end before the speeds are cleared, or their next update would raise them
    // again and the rig would start to follow.
    rotateSpeedTween.Kill();
    translateSpeedTween.Kill();
    rotateSpeedTween = translateSpeedTween = engine::Tween();
    currentTranslateSpeed = currentRotateSpeed = 0.0f;
}

void CameraFollowTarget::StartNitroCameraEffect() {
    FieldOfViewTo(nitroFieldOfView, timeTransistionStart, easeEffectNitro);
}

void CameraFollowTarget::EndNitroCameraEffect(float duration, engine::Ease ease) {
    FieldOfViewTo(cacheFieldOfView, duration, ease);
}

void CameraFollowTarget::FieldOfViewTo(float fieldOfView, float duration, engine::Ease ease) {
    // Widening and returning share one id, so either replaces the other. The new change starts
    // from the view as it stands, without a jump when nitro ends halfway through the widening.
    engine::Tweens::Kill(m_InstanceId);
    engine::Camera* camera = mainCamera.Get();
    if (!camera) return;
    engine::Tweens::To<float>([camera] { return camera->fieldOfView(); },
                              [camera](float value) { camera->SetFieldOfView(value); }, fieldOfView, duration)
        .SetEase(ease)
        .SetId(m_InstanceId)
        .SetTarget(camera);
}

}  // namespace race
