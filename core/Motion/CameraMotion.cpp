/*
 * Builds a position shake on the camera's transform with the curve as its ease; without a camera
 * it returns an empty tween.
 */
#include "core/Motion/CameraMotion.h"

#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"

namespace core {

engine::Tween CameraMotion::CameraPositionCurveMotion::Execute(float) {
    engine::Camera* camera = target.Get();
    if (!camera) return {};
    return engine::ShakePosition(camera->transform(), duration, strength, vibrato, randomness, fadeOut,
                                 randomnessMode)
        .SetEase(curve);
}

}  // namespace core
