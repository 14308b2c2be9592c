#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/TweenAnimation/Feedback/BaseFeedback.h"
#include "core/TweenAnimation/TweenAnimation.h"
#include "engine/core/Event.h"

namespace core {

// A timeline of feedback steps played as one sequence; each step has its own start and duration,
// stretched by TimeScale. Starting values of every step apply when the run is built.
class SmoothFeedbacks : public TweenAnimation {
public:
    void Awake() override;
    void OnEnable() override;
    // Kills every run without completing it.
    void OnDisable() override;

    // Builds and starts a new run. A callback or id the caller sets on the returned sequence replaces
    // the timeline's own.
    engine::Tween Execute() override;
    // As Execute; onComplete runs once, when this run completes, after the OnComplete listeners.
    engine::Tween Execute(std::function<void()> onComplete);

    std::vector<std::shared_ptr<BaseFeedback>> Feedback;  // the steps, in the designer's order
    engine::Event<> OnComplete;                           // raised when a run completes (after all loops)
    bool AutoPlay = false;                                // run whenever enabled
    int Loop = 0;                                         // loop count when not 0 (-1 = without end)
    bool IgnoreTimeScale = false;                         // runs on unscaled time
    float TimeScale = 1.0f;                               // multiplies every start and duration

private:
    engine::Tween Build(std::function<void()> onComplete);

    int m_InstanceId = 0;  // tween id of every run
};

}  // namespace core
