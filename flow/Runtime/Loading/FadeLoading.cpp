/*
 * Drives a canvas group's alpha between 0 and 1, one step per LateUpdate(). OnShow() and OnHide()
 * only set flags and durations; LateUpdate() does the fading and runs the pending callback at each
 * end. Both flags may be set together, which queues the hide behind the show.
 */
#include "flow/Runtime/Loading/FadeLoading.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace Travion {

void FadeLoading::OnShow() {
    // The group is fetched and made transparent on the first show only; later shows continue from
    // the current alpha.
    if (!m_FetchedGroup) {
        m_FetchedGroup = true;
        m_CanvasGroup = GetComponent<engine::CanvasGroup>();
        if (m_CanvasGroup) m_CanvasGroup->SetAlpha(0.0f);
    }
    m_IsShow = true;
    m_IsShowing = true;
    m_IsHiding = false;
    // Each show restores the default duration, so SetTime() has to come after it.
    m_TimeExecute = defaultFadeTime;
}

void FadeLoading::OnHide() {
    // m_IsShow stays true until the fade-out has finished. A screen neither enabled nor shown has
    // nothing to fade and just clears its flags.
    if (m_IsEnable || m_IsShow) {
        m_IsHiding = true;
        m_TimeExecuteHide = defaultFadeTime;
        return;
    }
    m_IsHiding = false;
    m_IsShow = false;
}

void FadeLoading::LateUpdate() {
    engine::CanvasGroup* group = m_CanvasGroup.Get();
    const float alpha = group ? group->alpha() : 0.0f;
    const float dt = engine::Time::deltaTime();
    // Showing is tested first, so a hide requested meanwhile starts only once alpha has reached 1.
    if (m_IsShowing) {
        if (alpha >= 1.0f) {
            m_IsShowing = false;
            ExecuteCallback();
        } else if (group) {
            // With a duration of 0.3 and a frame of 0.03 seconds, alpha rises by 0.1 per frame;
            // the callback runs in a later update that finds alpha at 1.
            group->SetAlpha(engine::Mathf::Clamp(alpha + dt / m_TimeExecute, 0.0f, 1.0f));
        }
    } else if (m_IsHiding) {
        if (alpha <= 0.0f) {
            m_IsHiding = false;
            m_IsShow = false;
            ExecuteCallback();
        } else if (group) {
            group->SetAlpha(engine::Mathf::Clamp(alpha - dt / m_TimeExecuteHide, 0.0f, 1.0f));
        }
    }
}

BaseLoadingTypeController* FadeLoading::SetTime(float seconds) {
    // When a hide is queued behind a running show, the new time applies to the fade-out and the
    // fade-in keeps its own.
    if (m_IsHiding) {
        m_TimeExecuteHide = seconds;
    } else if (m_IsShowing) {
        m_TimeExecute = seconds;
    }
    return this;
}

BaseLoadingTypeController* FadeLoading::OnCompleted(Callback onCompleted) {
    // The screen is hidden and idle, so no fade will end to trigger the callback; it runs now.
    if (!m_IsEnable && !m_IsShowing && !m_IsShow) {
        m_Callback = std::move(onCompleted);
        ExecuteCallback();
        return this;
    }
    if (m_IsShowing && m_IsHiding && m_Callback) {
        if (!m_IsCacheShowCallback) {
            // The show's callback runs when the fade-in ends, then the new one waits for the fade-out.
            m_Callback = [this, inner = std::move(m_Callback), next = std::move(onCompleted)] {
                RunGuarded(inner, "Loading Callback");
                m_Callback = next;
                m_IsCacheShowCallback = false;
            };
            m_IsCacheShowCallback = true;
        } else {
            m_Callback = [first = std::move(m_Callback), then = std::move(onCompleted)] {
                first();
                if (then) then();
            };
        }
        return this;
    }
    // The first call may run a chained callback, which puts the hide's callback into m_Callback;
    // the second call runs that one before it would be overwritten.
    ExecuteCallback();
    ExecuteCallback();
    m_Callback = std::move(onCompleted);
    return this;
}

}  // namespace Travion
