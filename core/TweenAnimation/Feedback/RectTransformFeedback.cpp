/*
 * Builds the tweens that move, size and anchor a rect transform for one timeline step. Variants
 * with start values write them to the rect during Execute, while the others hand over only where
 * to end. The curve and the jump are composed here, from a float tween and from a sequence of
 * small tweens.
 */
#include "core/TweenAnimation/Feedback/RectTransformFeedback.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace core {

using engine::RectTransform;
using engine::Tween;
using engine::Vector2;
using engine::Vector3;

namespace {

void SetAnchors(RectTransform* rect, Vector2 min, Vector2 max) {
    if (!rect) return;
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
}

}  // namespace

Tween RectTransformFeedback::AnchorPositionFeedback::Execute(float timeScale) {
    return TweenAnchorPos(target.Get(), result, duration * timeScale).SetEase(ease);
}

Tween RectTransformFeedback::AnchorPositionEaseFeedback::Execute(float timeScale) {
    RectTransform* rect = target.Get();
    if (rect) rect->SetAnchoredPosition(start);
    return TweenAnchorPos(rect, end, duration * timeScale).SetEase(ease);
}

Tween RectTransformFeedback::SizeDeltaEaseFeedback::Execute(float timeScale) {
    RectTransform* rect = target.Get();
    if (rect) rect->SetSizeDelta(start);
    return TweenSizeDelta(rect, end, duration * timeScale).SetEase(ease);
}

Tween RectTransformFeedback::AnchorFeedback::Execute(float timeScale) {
    return TweenAnchors(target.Get(), result, result, duration * timeScale, ease);
}

Tween RectTransformFeedback::AnchorEaseFeedback::Execute(float timeScale) {
    RectTransform* rect = target.Get();
    // Must come before SetAnchors: the ignored axis takes the rect's current anchors, which the
    // start values would already have overwritten. Both calls below then use the adjusted step
    // values.
    if (rect) ApplyIgnoreAnchor(*rect, ignore, {startMin, startMax, endMin, endMax});
    SetAnchors(rect, startMin, startMax);
    return TweenAnchors(rect, endMin, endMax, duration * timeScale, ease);
}

Tween RectTransformFeedback::AnchorEaseOnUpdateFeedback::Execute(float timeScale) {
    RectTransform* rect = target.Get();
    SetAnchors(rect, startMin, startMax);
    engine::Sequence move = TweenAnchors(rect, endMin, endMax, duration * timeScale, ease);
    move.OnUpdate([this] { onUpdate.Raise(); });
    return move;
}

// The three weights add up to 1: t = 0 gives path0, t = 1 gives path2, and t = 0.5 gives a quarter
// of path0, half of path1 and a quarter of path2.
Vector2 RectTransformFeedback::Anchor3PathFeedback::Calculator(float t) const {
    const float u = 1.0f - t;
    return path0 * (u * u) + path1 * (2.0f * u * t) + path2 * (t * t);
}

Tween RectTransformFeedback::Anchor3PathFeedback::Execute(float timeScale) {
    RectTransform* rect = target.Get();
    if (!rect) return {};
    engine::Ref<RectTransform> weak(rect);
    return engine::Tweens::Float(0.0f, 1.0f, duration * timeScale,
                                 [this, weak](float v) {
                                     const Vector2 point = Calculator(v);
                                     // Passing one point for both anchors keeps them together, and
                                     // SetAnchors does nothing if the reference yields null.
                                     SetAnchors(weak.Get(), point, point);
                                 })
        .SetEase(ease)
        .SetTarget(rect);
}

Tween RectTransformFeedback::JumpFeedback::Execute(float ts) {
    RectTransform* rect = target.Get();
    engine::Sequence jump = engine::Tweens::NewSequence();
    if (!rect) return jump;
    // Read once while building, so every landing returns to this height.
    const float y0 = rect->anchoredPosition().y;
    // The x strength widens and the y strength flattens: (0.2, 0.3) gives a scale of (1.2, 0.7,
    // 1).
    const Vector3 squashUp(1.0f + scaleStrengthUp.x, 1.0f - scaleStrengthUp.y, 1.0f);
    const Vector3 squashDown(1.0f + scaleStrengthDown.x, 1.0f - scaleStrengthDown.y, 1.0f);
    // The jump begins at the step's own start: the timeline places the whole sequence there.
    float t = 0.0f;
    // One jump takes 0.95 s before scaling: squash from 0 to 0.2, jumpScale from 0.2 to 0.3, rise
    // from 0.25 to 0.65, fall from 0.65 to 0.95. With jumpTime 0 only the settling below plays.
    for (int i = 0; i < jumpTime; ++i) {
        jump.Insert(t * ts, engine::TweenScale(rect, squashUp, 0.2f * ts));
        jump.Insert((t + 0.2f) * ts, engine::TweenScale(rect, jumpScale, 0.1f * ts));
        jump.Insert((t + 0.25f) * ts, TweenAnchorPosY(rect, y0 + height, 0.4f * ts).SetEase(easeUp));
        jump.Insert((t + 0.65f) * ts, TweenAnchorPosY(rect, y0, 0.3f * ts).SetEase(easeDown));
        t += 0.95f;
    }
    jump.Insert(t * ts, engine::TweenScale(rect, squashDown, 0.1f * ts));
    jump.Insert((t + 0.1f) * ts, engine::TweenScale(rect, Vector3::one(), 0.2f * ts));
    jump.AppendInterval(timeEndDelay);
    // Overwrites the configured duration with the unscaled total: two jumps and a 0.5 s delay give
    // 1.9 + 0.3 + 0.5 = 2.7.
    duration = 0.95f * static_cast<float>(jumpTime) + 0.3f + timeEndDelay;
    return jump;
}

}  // namespace core
