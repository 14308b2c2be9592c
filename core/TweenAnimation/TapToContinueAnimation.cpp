/*
 * Shows and hides the continue prompt, with the pulse and the button's clickability handled apart.
 * Show starts the pulse after activating the object; Hide only deactivates it, and OnDisable then
 * kills the pulse by id. The two coroutines delay ShowEnableClick and differ only in which clock
 * they wait on.
 */
#include "core/TweenAnimation/TapToContinueAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace core {

void TapToContinueAnimation::Awake() {
    if (m_EnableAnimation) m_TweenId = GetInstanceID();
    gameObject()->SetActive(false);
}

void TapToContinueAnimation::OnDisable() {
    if (m_EnableAnimation) engine::Tweens::Kill(m_TweenId);
}

engine::Tween TapToContinueAnimation::Execute() {
    return engine::TweenScale(m_TextRect.Get(), m_TargetScale, m_Duration)
        .SetEase(m_Ease)
        .SetId(m_TweenId)
        .SetUpdate(true)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void TapToContinueAnimation::Show() {
    // A repeated call leaves here, so it neither stacks a second endless pulse nor turns off a
    // button that is already clickable.
    if (m_IsShow) return;
    m_IsShow = true;
    DisableClick();
    gameObject()->SetActive(true);
    if (m_EnableAnimation) Execute();
}

void TapToContinueAnimation::EnableClick() {
    if (engine::Button* button = m_Button.Get()) button->SetInteractable(true);
}

void TapToContinueAnimation::DisableClick() {
    if (engine::Button* button = m_Button.Get()) button->SetInteractable(false);
}

void TapToContinueAnimation::ShowEnableClick() {
    Show();
    // Has to follow Show, which makes the button not clickable on a first showing.
    EnableClick();
}

engine::Routine TapToContinueAnimation::IEShowEnableClick(float time) {
    const engine::Ref<TapToContinueAnimation> self(this);
    co_await engine::WaitForSeconds(time);
    // The prompt may be destroyed during the wait, so it is looked up again instead of using this.
    if (TapToContinueAnimation* prompt = self.Get()) prompt->ShowEnableClick();
}

engine::Routine TapToContinueAnimation::IEShowEnableClickRealTime(float time) {
    const engine::Ref<TapToContinueAnimation> self(this);
    co_await engine::WaitForSecondsRealtime(time);
    if (TapToContinueAnimation* prompt = self.Get()) prompt->ShowEnableClick();
}

void TapToContinueAnimation::Hide() {
    m_IsShow = false;
    gameObject()->SetActive(false);
}

}  // namespace core
