/*
 * Checks the life of a tween: start, delay, easing, loops, completion, killing and the callbacks
 * on the way. The tests mostly tween the fixture's one float linearly, so a value follows from the
 * elapsed time, and Logged records the callbacks to check their order. Handles, ids, targets and
 * links are then used to stop or finish tweens, also from inside callbacks while the frame's
 * update is under way. Time passes through the frames a test runs, so the sum of their lengths
 * decides where a tween stands.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A float property with a log of the callbacks its tweens fire.
class TweenTest : public EngineFixture {
protected:
    // The getter and setter work on the fixture's value, so several tweens made here share it. End
    // and duration are given but no start: the start is read through the getter when the tween
    // begins.
    Tween Linear(float end, float duration) {
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // Records every callback of the tween under a label.
    Tween& Logged(Tween& tween, const std::string& label) {
        // The label is captured by value, as the callbacks run long after this call. A tween holds
        // one OnComplete at a time, so a test that sets its own on a logged tween would lose the
        // ".complete" entry.
        return tween.OnStart([this, label] { calls.push_back(label + ".start"); })
            .OnStepComplete([this, label] { calls.push_back(label + ".step"); })
            .OnComplete([this, label] { calls.push_back(label + ".complete"); })
            .OnKill([this, label] { calls.push_back(label + ".kill"); });
    }

    float value = 0.0f;              // the tweened property
    std::vector<std::string> calls;  // callbacks in firing order
};

TEST_F(TweenTest, AdvancesFromTheFrameItIsMadeInAndCompletesAtItsEnd) {
    Tween tween = Linear(10.0f, 1.0f);
    Logged(tween, "t");
    Frame(0.25);
    // The first frame counts in full: 0.25 of 1 s gives 2.5.
    EXPECT_FLOAT_EQ(value, 2.5f);
    Frames(3, 0.25);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(tween.IsActive());
    // The last loop still reports its step before completion, and finishing ends in a kill, so
    // OnKill fires here without a call to Kill.
    EXPECT_EQ(calls, (std::vector<std::string>{"t.start", "t.step", "t.complete", "t.kill"}));
}

TEST_F(TweenTest, FrameTimesThatMissTheEndByRoundingStillComplete) {
    Tween tween = Linear(1.0f, 1.0f);
    // 0.02 has no exact binary form, so fifty of them may add up to slightly less than 1. The
    // tween must finish on the fiftieth frame and not wait for another.
    Frames(50, 0.02);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ReadsItsStartValueWhenItStartsAfterTheDelay) {
    Tween tween = Linear(10.0f, 1.0f).SetDelay(0.5f);
    value = 4.0f;
    Frame(0.25);
    EXPECT_FLOAT_EQ(value, 4.0f);  // untouched during the delay
    value = 6.0f;
    Frame(0.25);
    // The delay has just run out, so the tween begins from the 6 it finds now, with no time played
    // yet.
    EXPECT_FLOAT_EQ(value, 6.0f);
    Frame(0.5);
    // Half of the way from 6 to 10 is 8. A start value read at creation would have given 5, and
    // one read during the delay at 4 would have given 7.
    EXPECT_FLOAT_EQ(value, 8.0f);
    EXPECT_TRUE(tween.IsActive());
}

TEST_F(TweenTest, OnStartRunsBeforeTheStartValueIsRead) {
    Linear(10.0f, 1.0f).OnStart([this] { value = 6.0f; });
    Frame(0.5);
    // OnStart sets 6 first, so half time gives 8. Reading the value before the callback would give
    // 5.
    EXPECT_FLOAT_EQ(value, 8.0f);
}

TEST_F(TweenTest, RestartLoopsJumpBackAndCountEachLoop) {
    Tween tween = Linear(10.0f, 1.0f).SetLoops(3, LoopType::Restart);
    Logged(tween, "t");
    Frame(0.5);
    EXPECT_FLOAT_EQ(value, 5.0f);
    Frame(1.0);
    // At 1.5 s the second loop is half done, and the 0.5 s left over from the first loop is kept.
    EXPECT_FLOAT_EQ(value, 5.0f);
    Frame(0.25);
    EXPECT_FLOAT_EQ(value, 7.5f);
    // From 1.75 s to 3 s this one frame crosses the ends of loops two and three, so it must fire
    // two steps. The value stops at 10 and does not jump back to 0.
    Frame(1.25);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(calls,
              (std::vector<std::string>{"t.start", "t.step", "t.step", "t.step", "t.complete", "t.kill"}));
}

TEST_F(TweenTest, YoyoLoopsPlayTheEaseBackwards) {
    Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, 10.0f, 1.0f)
        .SetEase(Ease::OutQuad)
        .SetLoops(2, LoopType::Yoyo);
    Frame(0.25);
    EXPECT_FLOAT_EQ(value, 10.0f * Easing::Evaluate(Ease::OutQuad, 0.25f));
    Frame(0.75);
    EXPECT_FLOAT_EQ(value, 10.0f);
    Frame(0.25);
    // A quarter into the way back is ease position 0.75, which gives 9.375. Easing the return
    // afresh would give 10 - 4.375 = 5.625.
    EXPECT_FLOAT_EQ(value, 10.0f * Easing::Evaluate(Ease::OutQuad, 0.75f));
    Frame(0.75);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, IncrementalLoopsCarryOnFromTheEnd) {
    value = 1.0f;
    Linear(3.0f, 1.0f).SetLoops(3, LoopType::Incremental);
    Frame(1.5);
    // Each loop adds the first loop's gain of 2. The second one runs from 3 to 5 and is half done
    // at 4; after three loops the value is 1 + 3 * 2 = 7.
    EXPECT_FLOAT_EQ(value, 4.0f);
    Frame(1.5);
    EXPECT_FLOAT_EQ(value, 7.0f);
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteAndIgnoreComplete) {
    Tween tween = Linear(10.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    Logged(tween, "t");
    Frames(45, 0.25);
    EXPECT_FLOAT_EQ(value, 7.5f);  // 11.25 s: a quarter into the twelfth loop, which runs backwards
    // An endless tween has no end value to apply, so Complete leaves it running.
    tween.Complete();
    EXPECT_TRUE(tween.IsActive());
    // Even with completion asked for, the kill leaves the value where it is and skips OnComplete.
    tween.Kill(true);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "t.complete"), 0);
    EXPECT_EQ(calls.back(), "t.kill");
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
    float scaled = 0.0f;
    Tweens::To<float>([&scaled] { return scaled; }, [&scaled](float v) { scaled = v; }, 1.0f, 1.0f);
    // The flag moves this tween to unscaled time, while the one above stays on scaled time.
    Tween unscaled = Linear(10.0f, 1.0f).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    Frame(0.5);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    Frame(0.5);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(unscaled.IsActive());
    // The one left is the scaled tween, which waits at its start while the time scale is zero.
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenTest, ScaledTweensFollowTheTimeScale) {
    Linear(10.0f, 1.0f);
    Time::SetTimeScale(0.5f);
    Frame(1.0);
    // One real second at scale 0.5 is half a second for the tween.
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutCompletion) {
    Tween tween = Linear(10.0f, 1.0f);
    Logged(tween, "t");
    Frame(0.5);
    tween.Kill();
    Frame(0.5);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FALSE(tween.IsActive());
    // A killed tween reports the kill alone, with no step and no completion.
    EXPECT_EQ(calls, (std::vector<std::string>{"t.start", "t.kill"}));
}

TEST_F(TweenTest, CompleteAppliesTheEndAndRunsOnComplete) {
    Tween tween = Linear(10.0f, 1.0f).SetLoops(2, LoopType::Yoyo);
    Logged(tween, "t");
    Frame(0.5);
    tween.Complete();
    EXPECT_FLOAT_EQ(value, 0.0f);  // two yoyo loops end where they began
    EXPECT_FALSE(tween.IsActive());
    // No loop had ended at 0.5 s, so both steps come from Complete, which reports the loops it
    // skips over.
    EXPECT_EQ(calls, (std::vector<std::string>{"t.start", "t.step", "t.step", "t.complete", "t.kill"}));
}

TEST_F(TweenTest, CompleteDuringTheDelayStartsTheTweenFirst) {
    value = 3.0f;
    Tween tween = Linear(10.0f, 1.0f).SetDelay(5.0f);
    Logged(tween, "t");
    // Nothing has run yet, so Complete has to fire OnStart and take the start value itself before
    // it applies the end.
    tween.Complete();
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(calls.front(), "t.start");
    EXPECT_EQ(calls.back(), "t.kill");
}

TEST_F(TweenTest, ALaterOnCompleteReplacesTheEarlierOne) {
    int first = 0;
    int second = 0;
    Linear(1.0f, 0.5f).OnComplete([&first] { ++first; }).OnComplete([&second] { ++second; });
    Frame(0.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(TweenTest, KillByIdLeavesOtherIdsAlone) {
    float other = 0.0f;
    Linear(10.0f, 1.0f).SetId(7);
    Tweens::To<float>([&other] { return other; }, [&other](float v) { other = v; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetId(8);
    Frame(0.5);
    EXPECT_TRUE(Tweens::IsTweening(7));
    // Kill returns how many tweens it hit. The value keeps its halfway 5 while id 8 runs on to 10.
    EXPECT_EQ(Tweens::Kill(7), 1);
    EXPECT_FALSE(Tweens::IsTweening(7));
    Frame(0.5);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FLOAT_EQ(other, 10.0f);
}

TEST_F(TweenTest, KillByIdWithCompleteAppliesEndValues) {
    int completions = 0;
    Linear(10.0f, 1.0f).SetId(3).OnComplete([&completions] { ++completions; });
    Frame(0.25);
    Tweens::Kill(3, true);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
    // The kill above removed the tween, so this finds none and the completion is not counted
    // again.
    EXPECT_EQ(Tweens::Complete(3), 0);
}

TEST_F(TweenTest, CompleteByIdRunsEachCompletionOnce) {
    int completions = 0;
    Linear(10.0f, 1.0f).SetId(4).OnComplete([&completions] { ++completions; });
    Linear(10.0f, 2.0f).SetId(4).OnComplete([&completions] { ++completions; });
    EXPECT_EQ(Tweens::Complete(4), 2);
    EXPECT_EQ(completions, 2);
    // A whole second passes the first tween's duration, so it would complete again here if it were
    // still held.
    Frame(1.0);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, KillByObjectFindsItsIdAndItsTarget) {
    GameObject* tagged = GameObject::Create("tagged");
    GameObject* animated = GameObject::Create("animated");
    Tween byId = Linear(1.0f, 1.0f).SetId(tagged);
    Tween byTarget = Linear(1.0f, 1.0f).SetTarget(animated);
    EXPECT_TRUE(Tweens::IsTweening(animated));
    // An object matches as a tween's id or as its target. Each kill must hit its own tween and
    // leave the other one alone.
    EXPECT_EQ(Tweens::Kill(tagged), 1);
    EXPECT_FALSE(byId.IsActive());
    EXPECT_TRUE(byTarget.IsActive());
    EXPECT_EQ(Tweens::Kill(animated), 1);
    EXPECT_FALSE(byTarget.IsActive());
}

TEST_F(TweenTest, ATweenOfADestroyedTargetStopsWithoutTouchingIt) {
    GameObject* object = GameObject::Create("target");
    Transform* transform = object->transform();
    int completions = 0;
    // The lambdas hold a plain pointer to the transform. SetTarget is what ties the tween to its
    // lifetime, so that neither lambda is called once it is destroyed.
    Tween tween = Tweens::To<float>([transform] { return transform->localPosition().x; },
                                    [transform](float x) {
                                        transform->SetLocalPosition({x, 0, 0});
                                    },
                                    5.0f, 1.0f)
                      .SetTarget(transform)
                      .OnComplete([&completions] { ++completions; });
    Frame(0.25);
    Object::DestroyImmediate(object);
    // With these frames 1.25 s have passed, more than the duration, so a tween still running would
    // have counted a completion.
    Frames(4, 0.25);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, CompletingATweenOfADestroyedTargetOnlyKillsIt) {
    GameObject* object = GameObject::Create("target");
    Transform* transform = object->transform();
    int completions = 0;
    Tween tween = Tweens::To<float>([transform] { return transform->localPosition().x; },
                                    [transform](float x) {
                                        transform->SetLocalPosition({x, 0, 0});
                                    },
                                    5.0f, 1.0f)
                      .SetTarget(transform)
                      .OnComplete([&completions] { ++completions; });
    Object::DestroyImmediate(object);
    // Neither call may reach the getter or setter, as both would use the destroyed transform.
    // Complete drops the tween, which makes the Rewind after it a call on a dead handle.
    tween.Complete();
    tween.Rewind();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ACallbackThatDestroysTheTargetEndsTheTween) {
    GameObject* object = GameObject::Create("target");
    Transform* transform = object->transform();
    int completions = 0;
    Tween tween = Tweens::To<float>([transform] { return transform->localPosition().x; },
                                    [transform](float x) {
                                        transform->SetLocalPosition({x, 0, 0});
                                    },
                                    5.0f, 1.0f)
                      .SetTarget(transform)
                      .SetLoops(2)
                      .OnStepComplete([object] { Object::DestroyImmediate(object); })
                      .OnComplete([&completions] { ++completions; });
    // One frame spans both loops. The first step destroys the target, so the tween has to check it
    // again before going on to the second loop within the same update.
    Frame(2.0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ALinkedObjectsDestructionKillsTheTween) {
    GameObject* owner = GameObject::Create("owner");
    Tween tween = Linear(10.0f, 1.0f).SetLink(owner);
    Frame(0.25);
    Object::Destroy(owner);
    // The tween still advances here, to 5, as its owner exists until the frame ends.
    Frame(0.25);  // destroyed at the end of this frame
    // The owner is gone by now, so the value stays at 5 and does not reach 7.5.
    Frame(0.25);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, KillingItselfFromItsOwnUpdateIsSafeAndSkipsCompletion) {
    int completions = 0;
    Tween tween = Linear(10.0f, 0.5f);
    // The handle is captured by reference and has to outlive the frame. The frame is longer than
    // the tween, so update and completion fall together and the kill must stop the completion.
    tween.OnUpdate([&tween] { tween.Kill(); }).OnComplete([&completions] { ++completions; });
    Frame(1.0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, KillingALaterTweenFromACallbackStopsItBeforeItsUpdate) {
    float other = 0.0f;
    // Declared before the first tween so that its callback can capture it; the real handle is
    // assigned below, before a frame runs.
    Tween victim;
    Linear(10.0f, 0.25f).OnComplete([&victim] { victim.Kill(); });
    // Made second, so it is updated after the tween whose callback kills it. Its value of 0 shows
    // that it got no update in that frame.
    victim = Tweens::To<float>([&other] { return other; }, [&other](float v) { other = v; }, 1.0f, 1.0f);
    Frame(0.25);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_FLOAT_EQ(other, 0.0f);
}

TEST_F(TweenTest, KillAllFromACallbackIsSafe) {
    Linear(1.0f, 2.0f);
    // Placed between two longer tweens, so the list is emptied with one tween already updated and
    // one still to come.
    Linear(10.0f, 0.25f).OnComplete([] { Tweens::KillAll(); });
    Linear(1.0f, 2.0f);
    Frame(0.25);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    Frame(0.25);
}

TEST_F(TweenTest, ATweenMadeInACallbackStartsNextFrame) {
    float later = 0.0f;
    Tween made;
    Linear(1.0f, 0.25f).OnComplete([&] {
        made = Tweens::To<float>([&later] { return later; }, [&later](float v) { later = v; }, 1.0f, 1.0f)
                   .SetEase(Ease::Linear);
    });
    Frame(0.25);
    EXPECT_TRUE(made.IsActive());
    // The tween joined during the update and gets no share of that frame's time; its first 0.25
    // comes with the next frame.
    EXPECT_FLOAT_EQ(later, 0.0f);
    Frame(0.25);
    EXPECT_FLOAT_EQ(later, 0.25f);
}

TEST_F(TweenTest, AHandleToAFinishedTweenIsInert) {
    Tween tween = Linear(1.0f, 0.25f);
    Frame(0.25);
    ASSERT_FALSE(tween.IsActive());
    // Calls on a dead handle are ignored and still chain. FAIL would report if Complete or Restart
    // below revived the tween.
    tween.SetDelay(1.0f).SetLoops(3).OnComplete([] { FAIL(); });
    tween.Kill();
    tween.Complete();
    tween.Restart();
    EXPECT_FALSE(tween.IsPlaying());
    // An empty handle, one that was never given a tween, behaves the same way.
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenTest, PausePlayRewindAndRestart) {
    Tween tween = Linear(10.0f, 1.0f).SetDelay(0.5f);
    // Takes 0.5 s of delay and 0.5 s of play, hence 5.
    Frame(1.0);
    EXPECT_FLOAT_EQ(value, 5.0f);
    tween.Pause();
    Frame(0.25);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Frame(0.25);
    EXPECT_FLOAT_EQ(value, 7.5f);
    tween.Rewind();
    EXPECT_FLOAT_EQ(value, 0.0f);
    // Rewind also leaves the tween paused, so a full second changes nothing until Restart.
    Frame(1.0);
    EXPECT_FLOAT_EQ(value, 0.0f);
    tween.Restart();
    Frame(0.75);  // the delay plays again
    EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(TweenTest, ZeroLengthTweensJumpToTheirEndOnTheFirstFrame) {
    int completions = 0;
    Linear(3.0f, 0.0f).OnComplete([&completions] { ++completions; });
    // Even a frame in which no time passes is enough to finish it.
    Frame(0.0);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, IntegerTweensRoundAndFloatTweensFeedACallback) {
    int count = 0;
    Tweens::To<int>([&count] { return count; }, [&count](int v) { count = v; }, 100, 1.0f)
        .SetEase(Ease::Linear);
    std::vector<float> seen;
    Tweens::Float(2.0f, 4.0f, 1.0f, [&seen](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Frame(0.33);
    // Rounding matters because a float product may land just under 33, which truncation would turn
    // into 32.
    EXPECT_EQ(count, 33);
    Frame(0.67);
    EXPECT_EQ(count, 100);
    // One call a frame and none at creation: 2 + 2 * 0.33 = 2.66, then the end value.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], 2.66f, 1e-4f);
    EXPECT_FLOAT_EQ(seen[1], 4.0f);
}

TEST_F(TweenTest, ColourAndAlphaTweens) {
    Color colour(1.0f, 0.0f, 0.0f, 1.0f);
    Tweens::To<Color>([&colour] { return colour; }, [&colour](Color c) { colour = c; }, Color(0, 0, 1, 1),
                      1.0f)
        .SetEase(Ease::Linear);
    // Changes alpha alone and keeps the other channels. It is made after the colour tween, which
    // writes alpha 1 each frame, so its own alpha is the one that remains.
    Tweens::ToAlpha([&colour] { return colour; }, [&colour](Color c) { colour = c; }, 0.0f, 1.0f)
        .SetEase(Ease::Linear);
    Frame(0.5);
    EXPECT_FLOAT_EQ(colour.r, 0.5f);
    EXPECT_FLOAT_EQ(colour.b, 0.5f);
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
}

TEST_F(TweenTest, TimeScaleTweenOnRealTime) {
    // Unscaled, because a tween on scaled time would slow itself down as it lowered the scale and
    // not reach 0 on schedule.
    Tweens::ToTimeScale(0.0f, 0.5f).SetUpdate(true).SetEase(Ease::Linear);
    Frame(0.25);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    Frame(0.25);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    ScopedLogCapture log;
    Tween tween = Linear(10.0f, 1.0f).OnUpdate([] { throw std::runtime_error("boom"); });
    Frame(0.5);
    EXPECT_TRUE(log->Contains(LogType::Exception, "boom"));
    // The callback throws again here, and the tween must still reach its end.
    Frame(0.5);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, ResetClearsEveryTween) {
    Linear(10.0f, 1.0f);
    Engine::Reset(std::make_unique<ManualClock>());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // A full frame after the reset shows that no forgotten tween still writes to the value.
    Frame(1.0);
    EXPECT_FLOAT_EQ(value, 0.0f);
}

}  // namespace
