/*
 * Drives the player's car and derives the camera pose, the motion blur and the warning of a car
 * closing in from the same physics step. HandlePhysics returns a distance that SetUpCamera and
 * UpdateWarning both use to look up points on the road. Whether nitro runs is asked of the
 * controller given to SetControlledCamera, while the speed factor is set and faded here.
 */
#include "race/Movement/PlayerMovement.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "race/Actors/CarPlaceInfoManager.h"
#include "race/Camera/CameraFollowTarget.h"
#include "race/Player/PlayerCarController.h"

namespace race {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

void PlayerMovement::Awake() {
    VehicleMovement::Awake();
    m_InstanceID = GetInstanceID();
}

void PlayerMovement::ResetRoadStage() {
    useTargetLateralOffset = false;
    fixRotationSpeed = fixVelocitySpeed = 0.0f;
    // These are the Slerp weights of the camera: from 0 they grow by kCameraRampStep a step, so
    // after a reset the camera eases into following instead of snapping.
    cameraOffsetRotationSpeed = cameraTargetRotationSpeed = 0.0f;
}

void PlayerMovement::OnRaceCompleted() {
    if (engine::Rigidbody* body = targetBody.Get()) body->SetDrag(kRaceEndDrag);
}

void PlayerMovement::UpdatePhysics() {
    const float d = HandlePhysics(IsPlayerUsingNitro());
    if (isCameraControl) SetUpCamera(d);
    UpdateWarning(d);
}

void PlayerMovement::SetControlledCamera(CameraFollowTarget* rig, PlayerCarController* driver) {
    m_CameraFlowTarget = rig;
    // Without a rig there is no camera either, and UpdateWarning then reports no warning.
    m_MainCamera = rig ? rig->mainCamera.Get() : nullptr;
    m_PlayerCarController = driver;
}

void PlayerMovement::UsingNitro() {
    // Stops a fade left from the last nitro, which would otherwise keep pulling the new factor
    // down to 1.
    engine::Tweens::Kill(m_InstanceID);
    nitroFactor = NitroFactorFor(maxSpeed);
}

void PlayerMovement::NitroExpires(float time) {
    if (time <= 0.0f) {
        nitroFactor = 1.0f;
        return;
    }
    engine::Tweens::To<float>([this] { return nitroFactor; }, [this](float value) { nitroFactor = value; },
                              1.0f, time)
        .SetEase(engine::Ease::Linear)
        .SetId(m_InstanceID)
        .SetLink(this);
}

void PlayerMovement::OnVehicleDie() {
    if (engine::MotionBlur* blur = m_FastMotionBlur.Get()) blur->SetFade(0.0f);
}

void PlayerMovement::GetTargetTransform(Vector3& position, Vector3& rotation) const {
    position = targetPosition;
    rotation = targetRotation.eulerAngles();
}

bool PlayerMovement::IsPlayerUsingNitro() const {
    const PlayerCarController* driver = m_PlayerCarController.Get();
    return driver && driver->IsUsingNitro();
}

void PlayerMovement::SetUpCamera(float d) {
    CameraFollowTarget* rig = m_CameraFlowTarget.Get();
    const engine::Transform* rigTransform = rig ? rig->m_Transform.Get() : nullptr;
    if (!rigTransform) return;

    // At a weight of 1 the Slerp returns its target, so the camera then turns with no lag.
    cameraOffsetRotationSpeed = std::min(cameraOffsetRotationSpeed + kCameraRampStep, 1.0f);
    cameraTargetRotationSpeed = std::min(cameraTargetRotationSpeed + kCameraRampStep, 1.0f);
    cameraOffsetRotation =
        Quaternion::Slerp(cameraOffsetRotation, projectRotation, cameraOffsetRotationSpeed);
    targetUp = cameraOffsetRotation * Vector3::up();
    cameraTargetPosition = vehiclePosition + cameraOffsetRotation * rig->offset;

    // The camera looks further down the road the faster the car goes, at the lateral target there.
    const Vector3 lookPoint =
        GetPositionFromCurrentPoint(Mathf::Clamp(surfaceSpeed, kMinLookAhead, kMaxLookAhead) + d) +
        fromTargetToLateralPosition;
    const Vector3 lookDirection = (lookPoint - rigTransform->localPosition()).normalized();
    const Quaternion lookRotation = Quaternion::LookRotation(lookDirection, targetUp);
    cameraTargetRotation = Quaternion::Slerp(cameraTargetRotation, lookRotation, cameraTargetRotationSpeed);

    if (isForceGround) {
        // Just respawned: the camera jumps behind the car once.
        isForceGround = false;
        rig->UpdateTargetTransform(vehiclePosition + projectRotation * rig->offset, lookRotation);
    } else {
        // The car's position as seen from the wanted camera pose: x is how far it sits to the
        // side, y its height and z its depth. It is taken before the sideways shift below.
        const Vector3 local =
            Quaternion::Inverse(cameraTargetRotation) * (vehiclePosition - cameraTargetPosition);
        // With y up and z forward this points left, so subtracting it times local.x moves the
        // camera toward the side the car is on, for a positive kCameraSwing.
        const Vector3 side = Vector3::Cross(lookDirection, targetUp);
        cameraTargetPosition = cameraTargetPosition - side * local.x * kCameraSwing;
        // How far the car's angle in the view lies above the lower limit. With a limit of -20
        // degrees and the car at -25, pitch is -5 and the camera tilts down by 5 degrees to keep
        // the car in view; at or above the limit nothing changes.
        const float pitch = std::atan2(local.y, local.z) * Mathf::Rad2Deg - cameraLimitBottomAngle;
        if (pitch < 0.0f) cameraTargetRotation = Quaternion::AngleAxis(pitch, side) * cameraTargetRotation;
        rig->UpdateTargetTransform(Vector3::zero(), cameraTargetPosition, cameraTargetRotation, kCameraStep);
    }
    UpdateMotionBlur();
}

void PlayerMovement::UpdateMotionBlur() {
    engine::MotionBlur* blur = m_FastMotionBlur.Get();
    if (!blur) return;
    if (IsPlayerUsingNitro()) {
        blur->SetFadeAndBlurDistance(kNitroBlurFade, 0.0f);
    } else {
        // No blur at kBlurStartSpeed; the fade then follows the speed in a straight line and is
        // held between 0 and 1.
        blur->SetFade(Mathf::Clamp01((surfaceSpeed - kBlurStartSpeed) * kBlurPerSpeed));
    }
}

void PlayerMovement::UpdateWarning(float d) {
    const CarPlaceInfoManager* places = m_CarPlace.Get();
    VehicleMovement* nearest = places ? places->NearestCar() : nullptr;
    if (nearest != m_NearestCar.Get()) {
        m_NearestCar = nearest;
        // A distance of -1 marks a new nearest car. With a kMinClosing of 0 or more its first step
        // cannot count as closing, so two cars' distances are never compared with each other.
        m_LastDistance = -1.0f;
    }
    if (!nearest) {
        RaiseWarning(kNoWarning);
        return;
    }
    const float distance = Vector3::Distance(transform()->position(), nearest->transform()->position());
    const bool closing = m_LastDistance - distance >= kMinClosing;
    // Stored before the exits below, so the next step compares with this one even when no warning
    // is shown.
    m_LastDistance = distance;
    const engine::Camera* camera = m_MainCamera.Get();
    if (distance >= m_DistanceShowWarning || !closing || !camera) {
        RaiseWarning(kNoWarning);
        return;
    }
    // The closing car's lane beside the player's own place on the road.
    Vector3 position;
    Quaternion rotation;
    GetPositionAndRotationFromCurrentPoint(d, position, rotation);
    // The other car's lateral offset is applied at the player's own road point, so the warning
    // marks the lane it is coming up in and not where it is now.
    const Vector3 point = position + rotation * Vector3::right() * nearest->CurrentLateralOffset();
    // The viewport x runs from 0 at the left edge of the picture to 1 at the right.
    RaiseWarning(camera->WorldToViewportPoint(point).x);
}

void PlayerMovement::RaiseWarning(float value) const {
    if (m_WarningInfo) m_WarningInfo->RaiseEvent(value);
}

}  // namespace race
