/*
 * Plays a screen's pop-in as a coroutine that scales the view along a curve, and times its hide
 * without moving anything. Each routine ends by reporting completion to the base class.
 */
#include "flow/Runtime/Components/BubbleUIAnimation.h"

#include "engine/core/Time.h"

namespace Travion {

engine::AnimationCurve BubbleUIAnimation::DefaultCurve() {
    return engine::AnimationCurve({
        {0.0f, 0.002441406f, 8.881391f, 8.881391f},
        {0.1966633f, 1.066512f, 2.71777f, 2.71777f},
        {0.5494144f, 1.075302f, -1.172683f, -1.172683f},
        {0.879574f, 0.8086627f, 0.2559986f, 0.2559986f},
        {1.001953f, 1.004486f, 2.678603f, 2.678603f},
    });
}

void BubbleUIAnimation::OnDisable() {
    // Stopped first, so no suspended routine can report completion after the base class has
    // handled the disable.
    StopAllCoroutines();
    TravionUIAnimation::OnDisable();
}

void BubbleUIAnimation::OnShow() {
    StartCoroutine(IEShow());
}

void BubbleUIAnimation::OnHide() {
    StartCoroutine(IEHide());
}

float BubbleUIAnimation::DeltaTime() const {
    return ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

double BubbleUIAnimation::Now() const {
    return ignoreTimeScale ? engine::Time::realtimeSinceStartupAsDouble() : engine::Time::timeAsDouble();
}

engine::Routine BubbleUIAnimation::IEShow() {
    engine::Transform* target = view.Get();
    if (target) target->SetLocalScale(startScale);
    const engine::Vector3 difference = engine::Vector3(1.0f, 1.0f, 1.0f) - startScale;
    float t = 0.0f;
    co_await engine::NextFrame();
    while (true) {
        // A duration of 0 or less ends in the first step.
        t = durationShow > 0.0f ? t + DeltaTime() / durationShow : 1.0f;
        // Fetched again after each wait, since the view may have been destroyed meanwhile; the
        // timing then still runs to its end.
        target = view.Get();
        if (t >= 1.0f) {
            // Set exactly, as the curve's last key is 1.004486 and not 1.
            if (target) target->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
            OnShowCompleted();
            co_return;
        }
        // With startScale 0.9 the difference is 0.1, so the curve value 1.066512 gives a scale of
        // about 1.0067, slightly past full size.
        if (target) target->SetLocalScale(startScale + difference * curve.Evaluate(t));
        co_await engine::NextFrame();
    }
}

engine::Routine BubbleUIAnimation::IEHide() {
    const double end = Now() + durationHide;
    // At least one frame passes, even with a duration of 0.
    co_await engine::NextFrame();
    while (Now() < end) co_await engine::NextFrame();
    OnHideCompleted();
}

}  // namespace Travion
