/*
 * Writes the start alpha during the build, so even a fade placed late in the timeline changes the
 * group at once.
 */
#include "core/Motion/CanvasMotion.h"

#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace core {

engine::Tween CanvasMotion::CanvasFadeMotion::Execute(float timeScale) {
    engine::CanvasGroup* group = target.Get();
    if (group) group->SetAlpha(start);
    return TweenFade(group, end, duration * timeScale).SetEase(ease);
}

}  // namespace core
