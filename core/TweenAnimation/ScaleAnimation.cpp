/*
 * Starts a scale tween on the component's own transform and raises its event at the end, provided
 * the component still exists then.
 */
#include "core/TweenAnimation/ScaleAnimation.h"

#include "engine/tween/TransformTweens.h"

namespace core {

engine::Tween ScaleAnimation::Execute() {
    const engine::Ref<ScaleAnimation> self(this);
    return engine::TweenScale(transform(), targetValue, duration).SetEase(ease).OnComplete([self] {
        if (ScaleAnimation* animation = self.Get()) animation->onComplete.Raise();
    });
}

}  // namespace core
