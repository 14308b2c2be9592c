/*
 * Runs two phases from LateUpdate, chosen by m_IsShowing: filling the bar toward the target, then
 * fading the canvas group. OnShow resets both and OnHide switches to the fade, while m_IsShow
 * stays true until alpha reaches 0. ExecuteCallback is called at the start of OnShow as well as
 * after the fade.
 */
#include "flow/Runtime/Loading/ProgressLoading.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace Travion {

void ProgressLoading::OnShow() {
    if (!m_CanvasGroup) m_CanvasGroup = GetComponent<engine::CanvasGroup>();
    ExecuteCallback();
    SetBar(0.0f);
    m_CurrentProgress = 0.0f;
    m_TargetProgress = 0.0f;
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(1.0f);
    m_LastTime = engine::Time::realtimeSinceStartup();
    m_IsShowing = true;
    m_IsShow = true;
    m_TimeExecute = hideSpeed;
}

void ProgressLoading::OnHide() {
    m_IsShowing = false;
    SetBar(1.0f);
}

void ProgressLoading::LateUpdate() {
    if (m_IsShowing) {
        const float now = engine::Time::realtimeSinceStartup();
        // With 0.1 s elapsed k is 0.09, so a bar at 0 with target 0.5 moves to 0.045.
        const float k = engine::Mathf::Clamp((now - m_LastTime) * 0.9f, 0.0f, 1.0f);
        m_CurrentProgress += (m_TargetProgress - m_CurrentProgress) * k;
        SetBar(m_CurrentProgress);
        // Easing alone only creeps toward 1. Once the target is full, the stored -1 inflates the
        // next time difference: at now = 10, (10 + 1) * 0.9 clamps to 1 and the bar jumps to the
        // target.
        m_LastTime = m_TargetProgress < 1.0f ? now : -1.0f;
        if (m_CurrentProgress >= 1.0f) OnHide();
        return;
    }
    engine::CanvasGroup* group = m_CanvasGroup.Get();
    if (!group || group->alpha() <= 0.0f) return;
    group->SetAlpha(
        engine::Mathf::Clamp(group->alpha() - engine::Time::deltaTime() / m_TimeExecute, 0.0f, 1.0f));
    if (group->alpha() > 0.0f) return;
    m_IsShow = false;
    ExecuteCallback();
}

void ProgressLoading::SetBar(float value) {
    if (engine::Slider* slider = progressSlider.Get()) slider->SetValue(value);
}

}  // namespace Travion
