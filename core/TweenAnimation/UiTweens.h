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
}  // namespace engine

namespace core {

// Tween shortcuts for UI targets. Each tween targets its object (a kill by target finds it, and it stops
// once the object is destroyed) and reads its start when it starts. A null target gives an inert handle.

engine::Tween TweenAnchorPos(engine::RectTransform* target, engine::Vector2 end, float duration);
engine::Tween TweenAnchorPosY(engine::RectTransform* target, float end, float duration);
engine::Tween TweenSizeDelta(engine::RectTransform* target, engine::Vector2 end, float duration);
engine::Tween TweenAnchorMin(engine::RectTransform* target, engine::Vector2 end, float duration);
engine::Tween TweenAnchorMax(engine::RectTransform* target, engine::Vector2 end, float duration);
engine::Tween TweenFade(engine::CanvasGroup* target, float endAlpha, float duration);
engine::Tween TweenFade(engine::Graphic* target, float endAlpha, float duration);
engine::Tween TweenColor(engine::Graphic* target, engine::Color end, float duration);

// A sequence moving both anchors from time 0 over the duration, each tween eased the same way.
engine::Sequence TweenAnchors(engine::RectTransform* target, engine::Vector2 endMin, engine::Vector2 endMax,
                              float duration, engine::Ease ease);
engine::Sequence TweenAnchors(engine::RectTransform* target, engine::Vector2 endMin, engine::Vector2 endMax,
                              float duration, const engine::AnimationCurve& ease);

// Which anchor axis an anchor move leaves where it is.
enum class IgnoreAnchor { NONE = 0, IGNORE_VERTICAL = 1, IGNORE_HORIZONTAL = 2 };

// Start and end anchors of an anchor move.
struct AnchorMove {
    engine::Vector2& startMin;
    engine::Vector2& startMax;
    engine::Vector2& endMin;
    engine::Vector2& endMax;
};

// Replaces the ignored axis of the move's values with the target's current anchors.
void ApplyIgnoreAnchor(const engine::RectTransform& target, IgnoreAnchor ignore, AnchorMove move);

}  // namespace core
