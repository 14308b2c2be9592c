#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

// Tween shortcuts for UI targets. Each tween targets its object (a kill by target finds it, and it stops
// once the object is destroyed) and reads its start when it starts. A null target gives an inert handle.

Tween TweenAnchorPos(RectTransform* target, Vector2 end, float duration);
Tween TweenAnchorPosY(RectTransform* target, float end, float duration);
Tween TweenSizeDelta(RectTransform* target, Vector2 end, float duration);
Tween TweenAnchorMin(RectTransform* target, Vector2 end, float duration);
Tween TweenAnchorMax(RectTransform* target, Vector2 end, float duration);
Tween TweenFade(CanvasGroup* target, float endAlpha, float duration);
Tween TweenFade(Graphic* target, float endAlpha, float duration);
Tween TweenColor(Graphic* target, Color end, float duration);

// A sequence moving both anchors from time 0 over the duration, each tween eased the same way.
Sequence TweenAnchors(RectTransform* target, Vector2 endMin, Vector2 endMax, float duration, Ease ease);
Sequence TweenAnchors(RectTransform* target, Vector2 endMin, Vector2 endMax, float duration,
                      const AnimationCurve& ease);

}  // namespace engine
