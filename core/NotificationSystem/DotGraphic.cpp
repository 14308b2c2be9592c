/*
 * Runs an endless shake-and-pause loop from enable to disable, holding the tween so that it can be
 * killed.
 */
#include "core/NotificationSystem/DotGraphic.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace core {

void DotGraphic::OnEnable() {
    m_Tween = Execute();
}

void DotGraphic::OnDisable() {
    m_Tween.Kill();
}

engine::Tween DotGraphic::Execute() {
    // A loop killed in mid-shake can leave the scale off, so each run starts from 1.
    transform()->SetLocalScale({1, 1, 1});
    engine::Sequence pulse = engine::Tweens::NewSequence();
    pulse
        .Append(
            engine::ShakeScale(transform(), 0.5f, 0.3f, 10, 90.0f, true, engine::ShakeRandomnessMode::Full))
        .AppendInterval(3.5f);
    pulse.SetLoops(-1, engine::LoopType::Restart);
    return pulse;
}

}  // namespace core
