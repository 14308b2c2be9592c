/*
 * Turns a list of feedback steps into one sequence. Both Execute forms lead to Build, which places
 * each active step at its scaled start, then adds completion, loops, time mode and id. Awake has
 * to take the id before a run is built, because OnDisable finds the runs by it.
 */
#include "core/TweenAnimation/SmoothFeedbacks.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace core {

void SmoothFeedbacks::Awake() {
    m_InstanceId = GetInstanceID();
}

void SmoothFeedbacks::OnEnable() {
    if (AutoPlay) Execute();
}

void SmoothFeedbacks::OnDisable() {
    engine::Tweens::Kill(m_InstanceId);
}

engine::Tween SmoothFeedbacks::Execute() {
    return Build(nullptr);
}

engine::Tween SmoothFeedbacks::Execute(std::function<void()> onComplete) {
    return Build(std::move(onComplete));
}

engine::Tween SmoothFeedbacks::Build(std::function<void()> onComplete) {
    engine::Sequence sequence = engine::Tweens::NewSequence();
    for (const std::shared_ptr<BaseFeedback>& step : Feedback) {
        if (!step || !step->active) continue;
        const float at = step->timeStart * TimeScale;
        if (step->duration == BaseFeedback::kInstant) {
            // An instant step runs when the sequence reaches it, not during the build. With
            // timeStart 2 and TimeScale 0.5 that is at 1 s; the scale is captured, so later
            // changes don't affect this run.
            sequence.InsertCallback(at, [step, scale = TimeScale] { step->Execute(scale); });
            continue;
        }
        const engine::Tween tween = step->Execute(TimeScale);
        if (tween.IsActive()) sequence.Insert(at, tween);
    }
    engine::Ref<SmoothFeedbacks> self(this);
    sequence.OnComplete([self, once = std::move(onComplete)]() mutable {
        // Moved out and cleared before the listeners run, so a caller's action can't fire twice.
        std::function<void()> action = std::move(once);
        once = nullptr;
        if (SmoothFeedbacks* timeline = self.Get()) timeline->OnComplete.Raise();
        if (action) action();
    });
    if (Loop != 0) sequence.SetLoops(Loop);
    sequence.SetUpdate(IgnoreTimeScale);
    sequence.SetId(m_InstanceId);
    return sequence;
}

}  // namespace core
