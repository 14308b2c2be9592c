/*
 * Builds tweens for UI objects from a getter, a setter and an end value. The Vector2 properties
 * share one helper driven by member pointers, while single floats and colours bring their own
 * lambdas. Each single tween checks for a null target first and is then bound to that target. The
 * anchor pair is composed from two such tweens in a sequence, and ApplyIgnoreAnchor can adjust the
 * values of an anchor move beforehand.
 */
#include "core/TweenAnimation/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace core {

using engine::RectTransform;
using engine::Tween;
using engine::Tweens;
using engine::Vector2;

namespace {

using Vector2Get = Vector2 (RectTransform::*)() const;
using Vector2Set = void (RectTransform::*)(Vector2);

// get and set must name the same property, since the tween reads its start through one and writes
// through the other.
Tween ToVector2(RectTransform* target, Vector2Get get, Vector2Set set, Vector2 end, float duration) {
    if (!target) return Tween();
    // The lambdas hold a raw pointer, so SetTarget is what ties the tween's life to the object;
    // without it the setter could run on a destroyed target.
    return Tweens::To<Vector2>([target, get] { return (target->*get)(); },
                               [target, set](Vector2 v) { (target->*set)(v); }, end, duration)
        .SetTarget(target);
}

// A template so that a named ease and an animation curve can share one body; both public overloads
// forward here.
template <class E>
engine::Sequence Anchors(RectTransform* target, Vector2 endMin, Vector2 endMax, float duration,
                         const E& ease) {
    engine::Sequence sequence = Tweens::NewSequence();
    // Both go in at time 0 to run side by side; appending them would move one anchor after the
    // other and double the length.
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
                                 // x is read afresh on every write, so something else may move x
                                 // meanwhile. With x at 40, a y of 50 writes {40, 50}.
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

// A canvas group has an alpha of its own, so a plain float tween is enough.
Tween TweenFade(engine::CanvasGroup* target, float endAlpha, float duration) {
    if (!target) return Tween();
    return Tweens::To<float>([target] { return target->alpha(); }, [target](float a) { target->SetAlpha(a); },
                             endAlpha, duration)
        .SetTarget(target);
}

Tween TweenFade(engine::Graphic* target, float endAlpha, float duration) {
    if (!target) return Tween();
    // A graphic keeps its alpha inside its colour, so the accessors carry the whole colour
    // although only the alpha has an end value.
    return Tweens::ToAlpha([target] { return target->color(); },
                           [target](engine::Color c) { target->SetColor(c); }, endAlpha, duration)
        .SetTarget(target);
}

Tween TweenColor(engine::Graphic* target, engine::Color end, float duration) {
    if (!target) return Tween();
    // Alpha is part of the end colour here, so running this together with TweenFade on one graphic
    // makes both write alpha.
    return Tweens::To<engine::Color>([target] { return target->color(); },
                                     [target](engine::Color c) { target->SetColor(c); }, end, duration)
        .SetTarget(target);
}

engine::Sequence TweenAnchors(RectTransform* target, Vector2 endMin, Vector2 endMax, float duration,
                              engine::Ease ease) {
    return Anchors(target, endMin, endMax, duration, ease);
}

engine::Sequence TweenAnchors(RectTransform* target, Vector2 endMin, Vector2 endMax, float duration,
                              const engine::AnimationCurve& ease) {
    return Anchors(target, endMin, endMax, duration, ease);
}

void ApplyIgnoreAnchor(const RectTransform& target, IgnoreAnchor ignore, AnchorMove move) {
    const Vector2 min = target.anchorMin();
    const Vector2 max = target.anchorMax();
    // If the target's min.x is 0.2 and the move runs from 0 to 1, both ends become 0.2 and x stays
    // put, while y keeps the caller's values. NONE matches neither branch and changes nothing.
    if (ignore == IgnoreAnchor::IGNORE_HORIZONTAL) {
        move.startMin.x = move.endMin.x = min.x;
        move.startMax.x = move.endMax.x = max.x;
    } else if (ignore == IgnoreAnchor::IGNORE_VERTICAL) {
        move.startMin.y = move.endMin.y = min.y;
        move.startMax.y = move.endMax.y = max.y;
    }
}

}  // namespace core
