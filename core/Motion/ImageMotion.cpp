/*
 * Builds an alpha fade wrapped in a sequence, which stays empty when there is no image.
 */
#include "core/Motion/ImageMotion.h"

#include "engine/tween/UiTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace core {

engine::Tween ImageMotion::FadeImageEaseMotion::Execute(float timeScale) {
    engine::Image* image = target.Get();
    engine::Sequence fade = engine::Tweens::NewSequence();
    if (!image) return fade;
    image->SetColor(SetAlpha(image->color(), start));
    // The end colour is taken from the image's present colour, so only alpha changes.
    fade.Insert(0.0f, TweenColor(image, SetAlpha(image->color(), end), duration * timeScale).SetEase(ease));
    return fade;
}

}  // namespace core
