/*
 * Turns flight progress into uniform scales by reading curves.
 */
#include "core/Motion/Attach/BaseAttachAnimation.h"

#include "engine/core/Transform.h"

namespace core {

void ScaleAttachAnimation::ProgressUpdate(engine::Transform& member, float t) {
    member.SetLocalScale(engine::Vector3::one() * m_ScaleEase.Evaluate(t));
}

void ScaleAttachWithEffectAnimation::ProgressUpdate(engine::Transform& member, float t) {
    member.SetLocalScale(engine::Vector3::one() * m_ScaleEase.Evaluate(t));
    // Local scales multiply down the hierarchy: a member at 0.5 with an effect at 2 shows the
    // effect at 1.
    if (member.childCount() > 0)
        member.GetChild(0)->SetLocalScale(engine::Vector3::one() * m_EffectEase.Evaluate(t));
}

}  // namespace core
