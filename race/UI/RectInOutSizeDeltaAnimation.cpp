/*
 * Animates a rect's size delta through one shared Play, which PlayIn and PlayOut call with their
 * own target, duration, ease and completion event. SetUpIn prepares the opening by setting anchor,
 * start size and target, so it has to run before PlayIn, which reads the target when called.
 * Neither play method sets a start size itself.
 */
#include "race/UI/RectInOutSizeDeltaAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/UiTweens.h"

namespace race {

void RectInOutSizeDeltaAnimation::SetPos(float x, float y) {
    engine::RectTransform* target = rect.Get();
    if (!target) return;
    target->SetAnchorMin({x, y});
    target->SetAnchorMax({x, y});
}

void RectInOutSizeDeltaAnimation::SetUpIn(float focusX, float focusY, float startWidth, float startHeight,
                                          float targetWidth, float targetHeight) {
    SetPos(focusX, focusY);
    if (engine::RectTransform* target = rect.Get()) target->SetSizeDelta({startWidth, startHeight});
    // Stored even when the rect is gone, since the target belongs to this component.
    targetValueIn = {targetWidth, targetHeight};
}

engine::Tween RectInOutSizeDeltaAnimation::PlayIn() {
    return Play(targetValueIn, durationIn, easeIn, &RectInOutSizeDeltaAnimation::onCompleteIn);
}

engine::Tween RectInOutSizeDeltaAnimation::PlayOut() {
    return Play(targetValueOut, durationOut, easeOut, &RectInOutSizeDeltaAnimation::onCompleteOut);
}

engine::Tween RectInOutSizeDeltaAnimation::Play(engine::Vector2 target, float duration,
                                                const engine::AnimationCurve& ease,
                                                engine::Event<> RectInOutSizeDeltaAnimation::*onComplete) {
    // The tween ends with this component's object; the completion reads the component through a weak handle.
    return engine::TweenSizeDelta(rect.Get(), target, duration)
        .SetEase(ease)
        .SetUpdate(true)
        .SetLink(gameObject())
        .OnComplete([self = engine::Ref<RectInOutSizeDeltaAnimation>(this), onComplete] {
            // The event is looked up on completion, so listeners added while the tween runs are
            // still called; if the component is gone, nothing is raised.
            if (RectInOutSizeDeltaAnimation* animation = self.Get()) (animation->*onComplete).Raise();
        });
}

}  // namespace race
