/*
 * Tweens the component's own rect transform to a set size, on enable or on request, and reports
 * the end through an event.
 */
#include "core/TweenAnimation/RectSizeDeltaAnimation.h"

#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"

namespace core {

void RectSizeDeltaAnimation::OnEnable() {
    if (playOnEnable) Execute();
}

engine::Tween RectSizeDeltaAnimation::Execute() {
    const engine::Ref<RectSizeDeltaAnimation> self(this);
    return TweenSizeDelta(dynamic_cast<engine::RectTransform*>(transform()), targetValue, duration)
        .SetEase(ease)
        .OnComplete([self] {
            // Resolved again here because the tween can outlast the component.
            if (RectSizeDeltaAnimation* animation = self.Get()) animation->onComplete.Raise();
        });
}

}  // namespace core
