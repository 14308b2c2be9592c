#pragma once

#include "core/TweenAnimation/Feedback/BaseFeedback.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"

namespace core {

// Steps on a canvas group.
class CanvasFeedback : public BaseFeedback {
public:
    class CanvasFadeFeedback;

    engine::Ref<engine::CanvasGroup> target;  // the faded group
};

// Sets the alpha to start now and fades it to end.
class CanvasFeedback::CanvasFadeFeedback : public CanvasFeedback {
public:
    engine::Tween Execute(float timeScale) override;

    engine::Ease ease = engine::Ease::Linear;  // standard ease
    float start = 0.0f;                        // alpha set when the timeline is built
    float end = 1.0f;                          // alpha at the end
};

}  // namespace core
