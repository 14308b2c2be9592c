/*
 * Builds the move, scale, punch and rotation tweens for one timeline step on a transform. Each
 * multiplies its duration by timeScale, and only the scale step with a start value changes the
 * transform during Execute.
 */
#include "core/TweenAnimation/Feedback/TransformFeedback.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace core {

engine::Tween TransformFeedback::PositionFeedback::Execute(float timeScale) {
    return engine::TweenMove(target.Get(), result, duration * timeScale).SetEase(ease);
}

engine::Tween TransformFeedback::ScaleFeedback::Execute(float timeScale) {
    return engine::TweenScale(target.Get(), result, duration * timeScale).SetEase(ease);
}

engine::Tween TransformFeedback::ScaleEaseFeedback::Execute(float timeScale) {
    engine::Transform* transform = target.Get();
    // Written before the tween is created, so the scale runs from start whatever the transform had
    // before.
    if (transform) transform->SetLocalScale(start);
    return engine::TweenScale(transform, end, duration * timeScale).SetEase(ease);
}

engine::Tween TransformFeedback::PunchScaleFeedback::Execute(float timeScale) {
    // Only the duration is scaled; vibrato and elasticity are passed unchanged.
    return engine::PunchScale(target.Get(), punch, duration * timeScale, vibrato, elasticity).SetEase(ease);
}

engine::Tween TransformFeedback::RotateFeedback::Execute(float timeScale) {
    return engine::TweenRotate(target.Get(), result, duration * timeScale, mode).SetEase(ease);
}

}  // namespace core
