/*
 * Builds a custom scale tween that works on copies of the item's values, so later edits do not
 * reach a tween already built.
 */
#include "core/Motion/TransformMotion.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace core {

engine::Tween TransformMotion::LocalScaleCurveMotion::Execute(float timeScale) {
    engine::Transform* transform = target.Get();
    if (!transform) return {};
    const engine::Vector3 from = start;
    const engine::Vector3 to = result;
    return engine::Tweens::Custom(
               duration * timeScale, [transform, from] { transform->SetLocalScale(from); },
               [transform, from, to](float e) {
                   // Unclamped, so the curve may overshoot: from 1 to 2, a curve value of 1.2
                   // gives 2.2.
                   transform->SetLocalScale(engine::Vector3::LerpUnclamped(from, to, e));
               })
        .SetEase(curve)
        .SetTarget(transform);
}

}  // namespace core
