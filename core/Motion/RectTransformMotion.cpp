/*
 * Builds anchor and size tweens for a rect, writing the start values during the build and leaving
 * only the way to the end values to the tween.
 */
#include "core/Motion/RectTransformMotion.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace core {

using engine::RectTransform;
using engine::Tween;

Tween RectTransformMotion::AnchorEaseMotion::Execute(float timeScale) {
    RectTransform* rect = target.Get();
    if (rect) {
        // Must come before the setters: the ignored axis takes the rect's current anchors, which
        // the start values would otherwise have replaced.
        ApplyIgnoreAnchor(*rect, ignore, {startMin, startMax, endMin, endMax});
        rect->SetAnchorMin(startMin);
        rect->SetAnchorMax(startMax);
    }
    return TweenAnchors(rect, endMin, endMax, duration * timeScale, ease);
}

Tween RectTransformMotion::AnchorCurveMotion::Execute(float timeScale) {
    RectTransform* rect = target.Get();
    if (rect) {
        rect->SetAnchorMin(start);
        rect->SetAnchorMax(start);
    }
    // Min and max share one point at the start and at the end.
    return TweenAnchors(rect, end, end, duration * timeScale, ease);
}

Tween RectTransformMotion::SizeDeltaCurveMotion::Execute(float timeScale) {
    RectTransform* rect = target.Get();
    if (rect) rect->SetSizeDelta(start);
    engine::Sequence size = engine::Tweens::NewSequence();
    size.Insert(0.0f, TweenSizeDelta(rect, end, duration * timeScale).SetEase(ease));
    return size;
}

}  // namespace core
