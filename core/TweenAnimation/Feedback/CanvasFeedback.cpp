/*
 * Builds a canvas group fade whose start alpha is written during Execute, so the old alpha is gone
 * before the tween runs.
 */
#include "core/TweenAnimation/Feedback/CanvasFeedback.h"

#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace core {

engine::Tween CanvasFeedback::CanvasFadeFeedback::Execute(float timeScale) {
    engine::CanvasGroup* group = target.Get();
    if (group) group->SetAlpha(start);
    return TweenFade(group, end, duration * timeScale).SetEase(ease);
}

}  // namespace core
