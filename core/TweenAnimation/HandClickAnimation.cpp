/*
 * Plays a looping tap hint: a group fades in once while a hand moves between two heights. Enabling
 * starts both tweens and disabling kills them through the id they share.
 */
#include "core/TweenAnimation/HandClickAnimation.h"

#include "engine/tween/UiTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace core {

namespace {
constexpr float kFadeIn = 0.5f;  // seconds of the fade in
}  // namespace

void HandClickAnimation::OnEnable() {
    // Must be set before Execute, which tags both tweens with it for OnDisable to find.
    id = GetInstanceID();
    Execute();
}

void HandClickAnimation::OnDisable() {
    engine::Tweens::Kill(id);
}

engine::Tween HandClickAnimation::Execute() {
    engine::RectTransform* hand = graphic.Get();
    if (hand) hand->SetLocalPosition({0.0f, startValue, 0.0f});
    if (engine::CanvasGroup* fade = group.Get()) fade->SetAlpha(0.0f);
    TweenFade(group.Get(), 1.0f, kFadeIn).SetId(id).SetUpdate(true);
    // Each cycle ends at startValue, where the next begins, so the loop repeats without a jump.
    engine::Sequence taps = engine::Tweens::NewSequence();
    taps.Append(engine::TweenLocalMoveY(hand, endValue, startAnimation).SetEase(startEase))
        .Append(engine::TweenLocalMoveY(hand, startValue, endAnimation).SetEase(endEase))
        .SetLoops(-1)
        .SetId(id)
        .SetUpdate(true);
    return taps;
}

}  // namespace core
