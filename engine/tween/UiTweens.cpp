/*
 * Builds tweens for UI objects by wrapping a property's getter and setter in lambdas that hold the
 * raw target pointer, then handing both to Tweens. The shortcuts that move a whole vector go
 * through ToVector2, and the two anchor sequences go through the Anchors template. Each single
 * tween is tagged with its target by SetTarget, which is what ties it to that object for lookups
 * by target.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

using Vector2Get = Vector2 (RectTransform::*)() const;
using Vector2Set = void (RectTransform::*)(Vector2);

Tween ToVector2(RectTransform* target, Vector2Get get, Vector2Set set, Vector2 end, float duration) {
    // Checked before the lambdas are made, because they dereference target without testing it.
    if (!target) return Tween();
    return Tweens::To<Vector2>([target, get] { return (target->*get)(); },
                               [target, set](Vector2 v) { (target->*set)(v); }, end, duration)
        .SetTarget(target);
}

// The ease type is a template parameter so that one body serves both an Ease and an
// AnimationCurve.
template <class E>
Sequence Anchors(RectTransform* target, Vector2 endMin, Vector2 endMax, float duration, const E& ease) {
    Sequence sequence = Tweens::NewSequence();
    // Both tweens go in at time 0 so the corners move together; placed one after the other, a 0.5
    // second call would take 1 second.
    sequence.Insert(0.0f, TweenAnchorMin(target, endMin, duration).SetEase(ease));
    sequence.Insert(0.0f, TweenAnchorMax(target, endMax, duration).SetEase(ease));
    return sequence;
}

}  // namespace

Tween TweenAnchorPos(RectTransform* target, Vector2 end, float duration) {
    return ToVector2(target, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, end,
                     duration);
}

Tween TweenAnchorPosY(RectTransform* target, float end, float duration) {
    if (!target) return Tween();
    return Tweens::To<float>([target] { return target->anchoredPosition().y; },
                             [target](float y) {
                                 // x is read again on every update, so a change made to x while
                                 // this tween runs is kept. A position captured at the start would
                                 // overwrite it.
                                 target->SetAnchoredPosition({target->anchoredPosition().x, y});
                             },
                             end, duration)
        .SetTarget(target);
}

Tween TweenSizeDelta(RectTransform* target, Vector2 end, float duration) {
    return ToVector2(target, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta, end, duration);
}

Tween TweenAnchorMin(RectTransform* target, Vector2 end, float duration) {
    return ToVector2(target, &RectTransform::anchorMin, &RectTransform::SetAnchorMin, end, duration);
}

Tween TweenAnchorMax(RectTransform* target, Vector2 end, float duration) {
    return ToVector2(target, &RectTransform::anchorMax, &RectTransform::SetAnchorMax, end, duration);
}

Tween TweenFade(engine::CanvasGroup* target, float endAlpha, float duration) {
    if (!target) return Tween();
    // CanvasGroup::SetAlpha clamps to 0..1, so an ease that overshoots to 1.1 is stored as 1.
    return Tweens::To<float>([target] { return target->alpha(); }, [target](float a) { target->SetAlpha(a); },
                             endAlpha, duration)
        .SetTarget(target);
}

Tween TweenFade(engine::Graphic* target, float endAlpha, float duration) {
    if (!target) return Tween();
    return Tweens::ToAlpha([target] { return target->color(); },
                           [target](engine::Color c) { target->SetColor(c); }, endAlpha, duration)
        .SetTarget(target);
}

Tween TweenColor(engine::Graphic* target, engine::Color end, float duration) {
    if (!target) return Tween();
    // The setter writes the whole colour, alpha included, so a TweenFade running on the same
    // graphic would compete with this tween for the alpha.
    return Tweens::To<engine::Color>([target] { return target->color(); },
                                     [target](engine::Color c) { target->SetColor(c); }, end, duration)
        .SetTarget(target);
}

Sequence TweenAnchors(RectTransform* target, Vector2 endMin, Vector2 endMax, float duration, Ease ease) {
    return Anchors(target, endMin, endMax, duration, ease);
}

Sequence TweenAnchors(RectTransform* target, Vector2 endMin, Vector2 endMax, float duration,
                      const engine::AnimationCurve& ease) {
    return Anchors(target, endMin, endMax, duration, ease);
}

}  // namespace engine
