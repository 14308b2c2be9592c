/*
 * Builds an image fade that writes no starting alpha, so only the end value is given.
 */
#include "core/TweenAnimation/Feedback/ImageFeedback.h"

#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

namespace core {

engine::Tween ImageFeedback::ImageFadeFeedback::Execute(float timeScale) {
    return TweenFade(target.Get(), alpha, duration * timeScale).SetEase(ease);
}

}  // namespace core
