#pragma once

#include "core/TweenAnimation/Feedback/BaseFeedback.h"
#include "core/TweenAnimation/IgnoreAnchor.h"
#include "engine/tween/UiTweens.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

namespace core {

// Steps on a rect transform.
class RectTransformFeedback : public BaseFeedback {
public:
    class AnchorPositionFeedback;
    class AnchorPositionEaseFeedback;
    class SizeDeltaEaseFeedback;
    class AnchorFeedback;
    class AnchorEaseFeedback;
    class AnchorEaseOnUpdateFeedback;
    class Anchor3PathFeedback;
    class JumpFeedback;

    engine::Ref<engine::RectTransform> target;  // the moved rect
};

// Moves the anchored position to result.
class RectTransformFeedback::AnchorPositionFeedback : public RectTransformFeedback {
public:
    engine::Tween Execute(float timeScale) override;

    engine::Vector2 result;       // anchored position at the end
    engine::AnimationCurve ease;  // read from 0 to 1 over the tween
};

// Sets the anchored position to start now and moves it to end.
class RectTransformFeedback::AnchorPositionEaseFeedback : public RectTransformFeedback {
public:
    engine::Tween Execute(float timeScale) override;

    engine::Vector2 start;                     // set when the timeline is built
    engine::Vector2 end;                       // at the end
    engine::Ease ease = engine::Ease::Linear;  // standard ease
};

// Sets the size to start now and sizes it to end.
class RectTransformFeedback::SizeDeltaEaseFeedback : public RectTransformFeedback {
public:
    engine::Tween Execute(float timeScale) override;

    engine::Vector2 start;                     // set when the timeline is built
    engine::Vector2 end;                       // at the end
    engine::Ease ease = engine::Ease::Linear;  // standard ease
};

// Moves both anchors to result.
class RectTransformFeedback::AnchorFeedback : public RectTransformFeedback {
public:
    engine::Tween Execute(float timeScale) override;

    engine::Vector2 result;       // both anchors at the end
    engine::AnimationCurve ease;  // read from 0 to 1 over the tween
};

// Sets the anchors to their start values now and moves them to their end values; the ignored axis keeps
// the current anchors (written back into the step).
class RectTransformFeedback::AnchorEaseFeedback : public RectTransformFeedback {
public:
    engine::Tween Execute(float timeScale) override;

    engine::Vector2 startMin, startMax;        // set when the timeline is built
    engine::Vector2 endMin, endMax;            // at the end
    engine::Ease ease = engine::Ease::Linear;  // standard ease
    IgnoreAnchor ignore = IgnoreAnchor::NONE;  // axis left where it is
};

// As the anchor move without the ignore rule, raising onUpdate on every update.
class RectTransformFeedback::AnchorEaseOnUpdateFeedback : public RectTransformFeedback {
public:
    engine::Tween Execute(float timeScale) override;

    engine::Vector2 startMin, startMax;        // set when the timeline is built
    engine::Vector2 endMin, endMax;            // at the end
    engine::Ease ease = engine::Ease::Linear;  // standard ease
    engine::Event<> onUpdate;                  // raised on every update of the move
};

// Moves both anchors along a quadratic Bezier curve through three points.
class RectTransformFeedback::Anchor3PathFeedback : public RectTransformFeedback {
public:
    engine::Tween Execute(float timeScale) override;
    // The curve's point at t.
    engine::Vector2 Calculator(float t) const;

    engine::Vector2 path0, path1, path2;  // start, control and end point
    engine::AnimationCurve ease;          // read from 0 to 1 over the tween
};

// Hops in place jumpTime times with squash and stretch, then settles back to scale (1, 1, 1).
class RectTransformFeedback::JumpFeedback : public RectTransformFeedback {
public:
    engine::Tween Execute(float timeScale) override;

    int jumpTime = 1;                    // number of jumps
    engine::Vector2 scaleStrengthUp;     // squash before each jump
    engine::Vector2 scaleStrengthDown;   // squash after the last landing
    engine::Vector3 jumpScale{1, 1, 1};  // scale through each rise and fall
    float height = 0.0f;                 // rise above the start y
    engine::AnimationCurve easeUp;       // of each rise
    engine::AnimationCurve easeDown;     // of each fall
    float timeEndDelay = 0.0f;           // seconds of stillness at the end, not scaled
};

}  // namespace core
