#pragma once

#include <cstdint>

#include "core/EventChannels/Channels.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/MotionBlur.h"
#include "race/Movement/IMovementTransform.h"
#include "race/Movement/VehicleMovement.h"

namespace race {

class CameraFollowTarget;
class CarPlaceInfoManager;
class PlayerCarController;

// The motion of the player's car: the spline following, the follow camera with its motion blur, and the
// warning toward a computer car closing in from behind.
class PlayerMovement : public VehicleMovement, public IMovementTransform {
public:
    static constexpr float kNoWarning = -2.0f;       // the warning channel's "no car"
    static constexpr float kCameraRampStep = 0.01f;  // camera smoothing regained per step
    static constexpr float kMinLookAhead = 20.0f;    // metres ahead of the car the camera looks, at least
    static constexpr float kMaxLookAhead = 65.0f;    // and at most
    static constexpr float kCameraSwing = 0.85f;     // share of the car's sideways shift the camera follows
    static constexpr float kCameraStep = 0.018f;     // seconds of one follow step of the rig
    static constexpr float kBlurStartSpeed = 20.0f;  // the blur fades in above this speed
    static constexpr float kBlurPerSpeed = 0.04f;    // fade gained per unit of speed above it
    static constexpr float kNitroBlurFade = 2.0f;    // fade while nitro burns (blur distance 0)
    static constexpr float kMinClosing = 0.05f;      // metres a car must close in per step to warn

    // Takes the tag of the nitro-factor tween.
    void Awake() override;

    void ResetRoadStage() override;
    void OnTop1() override {}
    void OnRaceCompleted() override;
    // The spline step, then the camera step while the camera is under control, then the warning.
    void UpdatePhysics() override;

    // The camera rig, its camera and the player's driver.
    void SetControlledCamera(CameraFollowTarget* rig, PlayerCarController* driver);
    // The nitro cap on; a running fade back is stopped.
    void UsingNitro();
    // The nitro cap fades back over time seconds (at once for 0).
    void NitroExpires(float time);
    // The motion blur fades out.
    void OnVehicleDie();
    // The aim point ahead and the road's rotation there as Euler angles (degrees, 0 to 360).
    void GetTargetTransform(engine::Vector3& position, engine::Vector3& rotation) const override;

    // ------------------------------------------------------------------ set in the scene
    core::FloatEventChannelSO* m_WarningInfo = nullptr;  // -2 or the closing car's viewport x
    engine::Ref<CarPlaceInfoManager> m_CarPlace;         // keeps the computer car nearest to the player
    float m_DistanceShowWarning = 15.0f;                 // the warning radius, metres
    engine::Ref<engine::MotionBlur> m_FastMotionBlur;    // the camera's motion blur
    float cameraLimitBottomAngle = -45.0f;               // the car is never seen further below the view axis

    // ------------------------------------------------------------------ state
    engine::Ref<CameraFollowTarget> m_CameraFlowTarget;  // the camera rig
    bool isCameraControl = false;                        // the camera step runs (race start to finish)
    float cameraOffsetRotationSpeed = 0.0f;              // ramps of the two camera smoothings, 0 to 1
    float cameraTargetRotationSpeed = 0.0f;
    engine::Quaternion cameraOffsetRotation;                 // the camera's smoothed road frame
    engine::Quaternion cameraTargetRotation;                 // the camera's wanted rotation
    engine::Vector3 cameraTargetPosition;                    // the camera's wanted position
    engine::Ref<PlayerCarController> m_PlayerCarController;  // read for the nitro state
    engine::Ref<engine::Camera> m_MainCamera;                // the camera on the rig
    engine::Ref<VehicleMovement> m_NearestCar;               // the car the warning watches
    float m_LastDistance = -1.0f;  // its distance at the last step; -1 after a change
    int32_t m_InstanceID = 0;      // tag of the nitro-factor tween

private:
    bool IsPlayerUsingNitro() const;
    void SetUpCamera(float d);
    void UpdateMotionBlur();
    void UpdateWarning(float d);
    void RaiseWarning(float value) const;
};

}  // namespace race
