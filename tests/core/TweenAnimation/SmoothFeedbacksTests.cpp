/*
 * Builds a timeline of fade and event steps, runs it on a clock moved by hand and checks when the
 * steps act and how often the timeline completes. The fixture subscribes to OnComplete once and
 * counts in completions, while the helper methods add steps to the Feedback list before Execute is
 * called. Start and duration of a step are both multiplied by TimeScale. Each Execute starts a run
 * of its own, so runs can overlap on the same targets.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/TweenAnimation/Feedback/CallbackFeedback.h"
#include "core/TweenAnimation/Feedback/CanvasFeedback.h"
#include "core/TweenAnimation/SmoothFeedbacks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineFixture.h"

using namespace engine;
using core::BaseFeedback;
using core::SmoothFeedbacks;
using Fade = core::CanvasFeedback::CanvasFadeFeedback;
using EventStep = core::CallbackFeedback::EventFeedback;

class SmoothFeedbacksTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        timeline = GameObject::Create("Timeline")->AddComponent<SmoothFeedbacks>();
        // Subscribed once per test, so completions adds up over all runs of the timeline.
        timeline->OnComplete.Add([this] { ++completions; });
    }
    // Each fade gets its own CanvasGroup, so overlapping steps don't write to the same alpha. The
    // step is shared with the timeline, and a change made through the returned pointer before
    // Execute takes effect.
    std::shared_ptr<Fade> AddFade(float timeStart, float duration) {
        auto fade = std::make_shared<Fade>();
        fade->target = GameObject::Create("Group")->AddComponent<CanvasGroup>();
        fade->timeStart = timeStart;
        fade->duration = duration;
        fade->start = 0.0f;
        fade->end = 1.0f;
        timeline->Feedback.push_back(fade);
        return fade;
    }
    // The callback keeps a reference to count, so the caller's variable has to outlive every frame
    // in which the step may fire.
    std::shared_ptr<EventStep> AddEvent(float timeStart, int& count) {
        auto step = std::make_shared<EventStep>();
        step->timeStart = timeStart;
        step->duration = BaseFeedback::kInstant;
        step->Callback.Add([&count] { ++count; });
        timeline->Feedback.push_back(step);
        return step;
    }
    // Runs frames of dt until the clock has moved by seconds.
    static void Run(double seconds, double dt = 0.05) {
        // The margin makes up for rounding in the repeated sum, so the last frame isn't lost.
        for (double t = dt; t <= seconds + 1e-6; t += dt) Frame(dt);
    }

    SmoothFeedbacks* timeline = nullptr;
    int completions = 0;
};

TEST_F(SmoothFeedbacksTest, TimeScaleStretchesEveryStartAndDurationAndStartValuesApplyAtOnce) {
    CanvasGroup* first = AddFade(0.5f, 0.5f)->target.Get();
    CanvasGroup* second = AddFade(1.0f, 0.5f)->target.Get();
    // At scale 2 the first fade runs from 1 s to 2 s and the second from 2 s to 3 s. Both alphas
    // are still set to 0 at once, long before the second fade begins.
    timeline->TimeScale = 2.0f;
    timeline->Execute();
    EXPECT_FLOAT_EQ(first->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(second->alpha(), 0.0f);
    Run(1.0);
    EXPECT_NEAR(first->alpha(), 0.0f, 1e-4f);
    Run(0.5);
    EXPECT_NEAR(first->alpha(), 0.5f, 1e-3f);  // 1 s long
    Run(0.5);
    EXPECT_NEAR(first->alpha(), 1.0f, 1e-4f);
    EXPECT_NEAR(second->alpha(), 0.0f, 1e-4f);  // begins at 2 s
    Run(0.5);
    EXPECT_NEAR(second->alpha(), 0.5f, 1e-3f);
    EXPECT_EQ(completions, 0);
    // Brings the clock to 3.05 s, one frame past the end of the second fade.
    Run(0.55);
    EXPECT_NEAR(second->alpha(), 1.0f, 1e-4f);
    EXPECT_EQ(completions, 1);
    Run(3.0);
    EXPECT_EQ(completions, 1);
}

TEST_F(SmoothFeedbacksTest, InstantStepFiresAtItsScaledTimeNotWhenBuilt) {
    int fired = 0;
    AddEvent(0.3f, fired);
    AddFade(0.0f, 1.0f);
    timeline->TimeScale = 2.0f;
    timeline->Execute();
    EXPECT_EQ(fired, 0);
    // The event is due at 0.3 * 2 = 0.6 s, so it must be silent at 0.55 s and have fired by 0.65
    // s.
    Run(0.55);
    EXPECT_EQ(fired, 0);
    Run(0.1);
    EXPECT_EQ(fired, 1);
    Run(2.0);
    EXPECT_EQ(fired, 1);
}

TEST_F(SmoothFeedbacksTest, InactiveStepContributesNothingNotEvenItsStartValue) {
    auto fade = AddFade(0.0f, 0.5f);
    fade->active = false;
    fade->target->SetAlpha(0.7f);
    timeline->Execute();
    Run(1.0);
    EXPECT_FLOAT_EQ(fade->target->alpha(), 0.7f);
    // A timeline whose steps are all inactive still completes.
    EXPECT_EQ(completions, 1);
}

// A loop setting and the time at which the timeline completes. One pass lasts 0.5 s, so 0 plays
// once and ends at 0.5 s, 3 ends at 1.5 s and -1 goes on without end.
struct LoopCase {
    int loops;           // Loop set on the timeline
    double completesAt;  // seconds; negative: never
};

class SmoothFeedbacksLoopTest : public SmoothFeedbacksTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(SmoothFeedbacksLoopTest, LoopsPlayAndCompleteOnceAtTheEnd) {
    int fired = 0;
    AddEvent(0.1f, fired);
    AddFade(0.0f, 0.5f);
    timeline->Loop = GetParam().loops;
    timeline->Execute();
    const double end = GetParam().completesAt;
    if (end < 0) {
        Run(10.0);
        EXPECT_EQ(completions, 0);
        // 10 s hold 20 passes of 0.5 s, and the event fires 0.1 s into each of them.
        EXPECT_EQ(fired, 20);
        return;
    }
    Run(end - 0.1);
    EXPECT_EQ(completions, 0);
    Run(0.15);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(fired, GetParam().loops == 0 ? 1 : GetParam().loops);
    Run(2.0);
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Loops, SmoothFeedbacksLoopTest,
                         ::testing::Values(LoopCase{0, 0.5}, LoopCase{3, 1.5}, LoopCase{-1, -1.0}));

TEST_F(SmoothFeedbacksTest, EachRunsOwnCallbackRunsOnceAfterItsRun) {
    AddFade(0.0f, 0.5f);
    int firstDone = 0;
    int secondDone = 0;
    timeline->Execute([&] { ++firstDone; });
    Run(0.25);
    // Starting again doesn't stop the first run: it ends at 0.5 s and the second at 0.75 s, and
    // both count as completions.
    timeline->Execute([&] { ++secondDone; });
    Run(0.3);
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 0);
    Run(0.25);
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(completions, 2);
}

TEST_F(SmoothFeedbacksTest, CallerCompletionReplacesTheTimelinesOwn) {
    AddFade(0.0f, 0.5f);
    int mine = 0;
    // A tween holds one completion handler, so setting it on the returned tween drops the one that
    // raises the timeline's OnComplete.
    timeline->Execute().OnComplete([&] { ++mine; });
    Run(1.0);
    EXPECT_EQ(mine, 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(SmoothFeedbacksTest, DisableKillsEveryRunWithoutCompletionAndTargetsKeepTheirValues) {
    CanvasGroup* group = AddFade(0.0f, 1.0f)->target.Get();
    int done = 0;
    timeline->Execute([&] { ++done; });
    Run(0.25);
    timeline->Execute();
    Run(0.25);
    // Read instead of calculated, because two overlapping runs write this alpha.
    const float reached = group->alpha();
    timeline->SetEnabled(false);
    Run(2.0);
    EXPECT_FLOAT_EQ(group->alpha(), reached);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(completions, 0);
    // No tween is left, so the runs are gone and not just paused.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SmoothFeedbacksTest, IgnoreTimeScalePlaysWhileTimeStands) {
    CanvasGroup* group = AddFade(0.0f, 0.5f)->target.Get();
    timeline->IgnoreTimeScale = true;
    Time::SetTimeScale(0.0f);
    timeline->Execute();
    Run(0.55);
    EXPECT_NEAR(group->alpha(), 1.0f, 1e-4f);
    EXPECT_EQ(completions, 1);
}

TEST_F(SmoothFeedbacksTest, AutoPlayRunsOnEveryEnable) {
    CanvasGroup* group = AddFade(0.0f, 0.5f)->target.Get();
    timeline->AutoPlay = true;
    // AutoPlay acts on enabling, and the component was already enabled when the flag was set, so
    // it has to be switched off and on.
    timeline->SetEnabled(false);
    group->SetAlpha(1.0f);
    timeline->SetEnabled(true);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    Run(0.55);
    EXPECT_EQ(completions, 1);
}

TEST_F(SmoothFeedbacksTest, EmptyTimelineStillCompletes) {
    timeline->Execute();
    Frame();
    EXPECT_EQ(completions, 1);
}
