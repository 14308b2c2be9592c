#pragma once

#include "core/TweenAnimation/Feedback/BaseFeedback.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Image.h"

namespace core {

// Steps on an image.
class ImageFeedback : public BaseFeedback {
public:
    class ImageFadeFeedback;

    engine::Ref<engine::Image> target;  // the faded image
};

// Fades the image colour's alpha from where it is to alpha.
class ImageFeedback::ImageFadeFeedback : public ImageFeedback {
public:
    engine::Tween Execute(float timeScale) override;

    engine::AnimationCurve ease;  // read from 0 to 1 over the tween
    float alpha = 1.0f;           // alpha at the end
};

}  // namespace core
