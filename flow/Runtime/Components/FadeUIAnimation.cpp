/*
 * Fades a screen by driving its canvas group's alpha from a coroutine, then reports completion to
 * the base class. Durations of 0 or less skip the coroutine and finish inside the call.
 */
#include "flow/Runtime/Components/FadeUIAnimation.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Travion {

void FadeUIAnimation::Awake() {
    m_CanvasGroup = GetComponent<engine::CanvasGroup>();
    TravionUIAnimation::Awake();
}

void FadeUIAnimation::SetAlpha(float alpha) {
    // Without a canvas group nothing is drawn differently, but the fades still run and complete.
    if (engine::CanvasGroup* group = m_CanvasGroup.Get()) group->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

float FadeUIAnimation::DeltaTime() const {
    return ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

void FadeUIAnimation::OnShow() {
    // Also keeps the division by durationShow in IEShow() away from zero.
    if (durationShow <= 0.0f) {
        SetAlpha(1.0f);
        OnShowCompleted();
        return;
    }
    StartCoroutine(IEShow());
}

void FadeUIAnimation::OnHide() {
    if (durationHide <= 0.0f) {
        SetAlpha(0.0f);
        OnHideCompleted();
        return;
    }
    StartCoroutine(IEHide());
}

engine::Routine FadeUIAnimation::IEShow() {
    SetAlpha(0.0f);
    float t = 0.0f;
    co_await engine::NextFrame();
    while (true) {
        // Adds the frame's share of the duration: with 0.3 seconds and frames of 0.15, alpha
        // becomes 0.5, then the fade ends.
        t += DeltaTime() / durationShow;
        if (t >= 1.0f) {
            SetAlpha(1.0f);
            OnShowCompleted();
            co_return;
        }
        SetAlpha(t);
        co_await engine::NextFrame();
    }
}

engine::Routine FadeUIAnimation::IEHide() {
    SetAlpha(1.0f);
    float t = 0.0f;
    co_await engine::NextFrame();
    while (true) {
        t += DeltaTime() / durationHide;
        if (t >= 1.0f) {
            SetAlpha(0.0f);
            OnHideCompleted();
            co_return;
        }
        // Mirrors the show: t of 0.25 leaves an alpha of 0.75.
        SetAlpha(1.0f - t);
        co_await engine::NextFrame();
    }
}

}  // namespace Travion
