#pragma once

#include "core/Motion/MotionBase.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"

namespace core {

// Items on an image.
class ImageMotion : public MotionBase {
public:
    class FadeImageEaseMotion;

    // The colour with its alpha replaced.
    static engine::Color SetAlpha(engine::Color color, float alpha) { return color.WithAlpha(alpha); }

    engine::Ref<engine::Image> target;  // the faded image
};

// Sets the image's alpha to start now (colour kept) and fades it to end.
class ImageMotion::FadeImageEaseMotion : public ImageMotion {
public:
    engine::Tween Execute(float timeScale) override;

    float start = 0.0f;                        // alpha set when the timeline is built
    float end = 1.0f;                          // alpha at the end
    engine::Ease ease = engine::Ease::Linear;  // standard ease
};

}  // namespace core
