/*
 * Builds the bubble's two fades as one sequence tagged with the instance id taken in Awake, so
 * that disabling the component kills whichever fade is running.
 */
#include "core/TweenAnimation/ShowInfoItemAnimation.h"

#include "engine/tween/UiTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace core {

namespace {
constexpr float kFade = 0.25f;       // seconds of each fade
// Counted from the start of the bubble, not from the end of the fade in: the hold lasts 2.25 -
// 0.25 = 2 s.
constexpr float kFadeOutAt = 2.25f;  // when the fade out begins
}  // namespace

void ShowInfoItemAnimation::Awake() {
    m_InstanceId = GetInstanceID();
}

void ShowInfoItemAnimation::OnDisable() {
    engine::Tweens::Kill(m_InstanceId);
}

engine::Tween ShowInfoItemAnimation::Execute() {
    engine::Sequence bubble = engine::Tweens::NewSequence();
    bubble.Insert(0.0f, TweenFade(m_Group.Get(), 1.0f, kFade).SetEase(engine::Ease::OutSine))
        .Insert(kFadeOutAt, TweenFade(m_Group.Get(), 0.0f, kFade).SetEase(engine::Ease::InSine))
        .SetId(m_InstanceId);
    return bubble;
}

}  // namespace core
