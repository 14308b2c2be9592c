#pragma once

#include "core/Motion/MotionBase.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenEnums.h"

namespace core {

// Items on a camera.
class CameraMotion : public MotionBase {
public:
    class CameraPositionCurveMotion;

    engine::Ref<engine::Camera> target;  // the shaken camera
};

// Shakes the camera's position for duration seconds; the timeline's scale moves its start only.
class CameraMotion::CameraPositionCurveMotion : public CameraMotion {
public:
    engine::Tween Execute(float timeScale) override;

    engine::Vector3 strength;  // largest offset per axis
    int vibrato = 10;          // swings per second
    float randomness = 90.0f;  // degrees of turn between swings
    bool fadeOut = false;      // the shake dies down towards its end
    engine::ShakeRandomnessMode randomnessMode = engine::ShakeRandomnessMode::Full;  // how swings turn
    engine::AnimationCurve curve;  // read from 0 to 1 over the shake
};

}  // namespace core
