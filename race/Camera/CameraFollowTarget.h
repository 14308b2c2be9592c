#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace race {

// The rig that carries the race camera behind the player's car. The player's movement hands it a target
// pose every physics step and the rig eases toward it; its follow speeds stay at zero while the grid is
// shown and ramp up along curves at the race start. It widens the field of view while nitro burns.
class CameraFollowTarget : public engine::Component {
public:
    // Takes the rig's transform, the camera's normal field of view and the tag of its tween.
    void Awake() override;

    // One follow step toward a pose in the rig's parent space; the focus point is not used.
    void UpdateTargetTransform(engine::Vector3 focus, engine::Vector3 position, engine::Quaternion rotation,
                               float dt);
    // Places the rig at the pose at once.
    void UpdateTargetTransform(engine::Vector3 position, engine::Quaternion rotation);
    // Race start: both follow speeds ramp up from where they are.
    void StartGame();
    // Both follow speeds back to zero, without ramps.
    void ResetState();
    // The field of view widens to the nitro one; a running change is replaced.
    void StartNitroCameraEffect();
    // The field of view returns to the normal one; a running change is replaced.
    void EndNitroCameraEffect(float duration, engine::Ease ease);

    // ------------------------------------------------------------------ set in the scene
    engine::Ref<engine::Transform> m_Transform;  // the rig
    engine::Ref<engine::Camera> mainCamera;      // the camera whose field of view changes
    engine::Vector3 offset{0.0f, 2.6f, -6.2f};   // the rig from the car, in the road's frame
    float cameraTranslateSpeed = 10.0f;          // position follow speed once the race runs
    float cameraRotateSpeed = 10.0f;             // rotation follow speed once the race runs
    // Ramp of the translate speed: a soft start over a second and a half.
    engine::AnimationCurve m_AnimationStartGame = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float m_StartDuration = 1.5f;
    // Ramp of the rotate speed: a little quicker, so the view turns to the road before it closes in.
    engine::AnimationCurve m_AnimationRotationStartGame =
        engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float m_StartRotationDuration = 1.0f;
    float nitroFieldOfView = 75.0f;                        // field of view while nitro burns
    float timeTransistionStart = 0.4f;                     // seconds to reach it
    engine::Ease easeEffectNitro = engine::Ease::OutQuad;  // ease of that change

    // ------------------------------------------------------------------ state
    float currentTranslateSpeed = 0.0f;  // speeds in use now
    float currentRotateSpeed = 0.0f;
    engine::Tween translateSpeedTween;  // the start ramps
    engine::Tween rotateSpeedTween;
    float cacheFieldOfView = 60.0f;  // the camera's normal field of view
    int32_t m_InstanceId = 0;        // tag of the field-of-view tween

private:
    void FieldOfViewTo(float fieldOfView, float duration, engine::Ease ease);
};

}  // namespace race
