#pragma once

#include "core/Motion/MotionBase.h"
#include "core/TweenAnimation/IgnoreAnchor.h"
#include "engine/tween/UiTweens.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

namespace core {

// Items on a rect transform.
class RectTransformMotion : public MotionBase {
public:
    class AnchorEaseMotion;
    class AnchorCurveMotion;
    class SizeDeltaCurveMotion;

    engine::Ref<engine::RectTransform> target;  // the moved rect
};

// Sets the anchors to their start values now and moves them to their end values; the ignored axis keeps
// the current anchors (written back into the item).
class RectTransformMotion::AnchorEaseMotion : public RectTransformMotion {
public:
    engine::Tween Execute(float timeScale) override;

    engine::Vector2 startMin, startMax;        // set when the timeline is built
    engine::Vector2 endMin, endMax;            // at the end
    engine::Ease ease = engine::Ease::Linear;  // standard ease
    IgnoreAnchor ignore = IgnoreAnchor::NONE;  // axis left where it is
};

// Sets both anchors to start now and moves them to end.
class RectTransformMotion::AnchorCurveMotion : public RectTransformMotion {
public:
    engine::Tween Execute(float timeScale) override;

    engine::Vector2 start;        // both anchors when the timeline is built
    engine::Vector2 end;          // both anchors at the end
    engine::AnimationCurve ease;  // read from 0 to 1 over the tween
};

// Sets the size to start now and sizes it to end.
class RectTransformMotion::SizeDeltaCurveMotion : public RectTransformMotion {
public:
    engine::Tween Execute(float timeScale) override;

    engine::Vector2 start;        // size when the timeline is built
    engine::Vector2 end;          // size at the end
    engine::AnimationCurve ease;  // read from 0 to 1 over the tween
};

}  // namespace core
