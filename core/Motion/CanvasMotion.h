#pragma once

#include "core/Motion/MotionBase.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"

namespace core {

// Items on a canvas group.
class CanvasMotion : public MotionBase {
public:
    class CanvasFadeMotion;

    engine::Ref<engine::CanvasGroup> target;  // the faded group
};

// Sets the alpha to start now and fades it to end.
class CanvasMotion::CanvasFadeMotion : public CanvasMotion {
public:
    engine::Tween Execute(float timeScale) override;

    engine::Ease ease = engine::Ease::Linear;  // standard ease
    float start = 0.0f;                        // alpha set when the timeline is built
    float end = 1.0f;                          // alpha at the end
};

}  // namespace core
