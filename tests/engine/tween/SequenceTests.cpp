/*
 * Plays sequences of tweens, intervals and callbacks on a controlled clock and compares values and
 * firing times with timelines worked out by hand. The fixture's linear tweens read and write one
 * map of named floats, and its callbacks append to one log, so a test can see both what moved and
 * in what order things happened. Later tests cover loops, nesting, and stopping a sequence early.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Named float properties, linear tweens on them and a log of callbacks with the game time they fired at.
class SequenceTest : public EngineFixture {
protected:
    // The name is captured by value because the lambdas outlive this call. Reading an absent name
    // creates it as 0, so a name still missing from the map shows that its tween has not even read
    // its start. The explicit ease replaces the default, which is not linear.
    Tween Linear(const std::string& name, float end, float duration) {
        return Tweens::To<float>([this, name] { return values[name]; },
                                 [this, name](float v) { values[name] = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // The time is read when the callback fires, not when it is made.
    std::function<void()> Mark(const std::string& label) {
        return [this, label] { marks.push_back({label, Time::time()}); };
    }

    std::map<std::string, float> values;               // tweened properties by name
    std::vector<std::pair<std::string, float>> marks;  // callback label and game time
};

TEST_F(SequenceTest, StepsPlayAtTheirPlacesAndCallbacksFireOnTime) {
    Sequence sequence = Tweens::NewSequence();
    // A joined step starts together with the one appended before it. Inserted steps take a fixed
    // time and, ending before 1.5 here, do not move the place where the next step is appended.
    sequence
        .Append(Linear("a", 1.0f, 1.0f))          // 0 .. 1
        .Join(Linear("b", 1.0f, 0.5f))            // 0 .. 0.5
        .AppendInterval(0.5f)                     // to 1.5
        .AppendCallback(Mark("appended"))         // at 1.5
        .Insert(0.25f, Linear("c", 1.0f, 0.5f))   // 0.25 .. 0.75
        .InsertCallback(0.75f, Mark("inserted"))  // at 0.75
        .Append(Linear("d", 1.0f, 0.5f));         // 1.5 .. 2
    sequence.OnComplete(Mark("complete"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.0f);

    Frame(0.25);
    EXPECT_FLOAT_EQ(values["a"], 0.25f);
    EXPECT_FLOAT_EQ(values["b"], 0.5f);
    // The step starts exactly at 0.25, so it has been reached but has not moved yet. A frame later
    // it is 0.25 of 0.5 seconds in, hence 0.5.
    EXPECT_FLOAT_EQ(values["c"], 0.0f);
    Frame(0.25);
    EXPECT_FLOAT_EQ(values["b"], 1.0f);
    EXPECT_FLOAT_EQ(values["c"], 0.5f);
    EXPECT_TRUE(marks.empty());
    Frame(0.25);
    EXPECT_FLOAT_EQ(values["c"], 1.0f);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].first, "inserted");
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(values["a"], 1.0f);
    EXPECT_EQ(values.count("d"), 0u);  // not reached yet
    EXPECT_EQ(marks.size(), 1u);
    Frame(0.25);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[1].first, "appended");
    // The sequence plays in game time here, so the logged time equals the callback's place in the
    // timeline.
    EXPECT_FLOAT_EQ(marks[1].second, 1.5f);
    Frame(0.25);
    EXPECT_FLOAT_EQ(values["d"], 0.5f);
    Frame(0.25);
    EXPECT_FLOAT_EQ(values["d"], 1.0f);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[2].first, "complete");
    EXPECT_FLOAT_EQ(marks[2].second, 2.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, LengthIsTheLatestEndAndPrependShiftsEverything) {
    Sequence sequence = Tweens::NewSequence();
    // The ends are at 4 and 1.5, and the later one counts although it was inserted first. The next
    // append therefore runs from 4 to 4.5.
    sequence.Insert(3.0f, Linear("a", 1.0f, 1.0f)).Insert(0.5f, Linear("b", 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(sequence.Duration(), 4.0f);
    sequence.Append(Linear("c", 1.0f, 0.5f));
    EXPECT_FLOAT_EQ(sequence.Duration(), 4.5f);
    // All steps move by one second, so b now runs from 1.5 to 2.5. It is untouched at 1.25 and
    // halfway at 2.
    sequence.PrependInterval(1.0f);
    EXPECT_FLOAT_EQ(sequence.Duration(), 5.5f);
    Frame(1.25);
    EXPECT_EQ(values.count("b"), 0u);
    Frame(0.75);
    EXPECT_FLOAT_EQ(values["b"], 0.5f);
}

TEST_F(SequenceTest, AnEmptySequenceStillCompletes) {
    int completions = 0;
    Sequence sequence = Tweens::NewSequence();
    // With no steps the length is zero, and just the delay keeps it from completing in the first
    // frame.
    sequence.SetDelay(0.5f).OnComplete([&completions] { ++completions; });
    Frame(0.25);
    EXPECT_EQ(completions, 0);
    Frame(0.25);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, ANestedTweenReadsItsStartWhenTheSequenceReachesIt) {
    values["x"] = 0.0f;
    Sequence inner = Tweens::NewSequence();
    inner.AppendInterval(0.5f).Append(Linear("y", 10.0f, 1.0f));
    // On the outer timeline x runs from 1 to 2. The inner sequence also starts at 1, and its own
    // interval puts y at 1.5 to 2.5.
    Tweens::NewSequence().AppendInterval(1.0f).Append(Linear("x", 10.0f, 1.0f)).Join(inner);
    Frame(0.5);
    values["x"] = 4.0f;  // changed before the tween starts
    values["y"] = 2.0f;
    Frame(0.5);
    // The start is read now, at 1 second, as 4. The remaining 6 units take one second, which gives
    // 5.5 and 7 in the next two frames.
    EXPECT_FLOAT_EQ(values["x"], 4.0f);
    values["y"] = 6.0f;  // the inner sequence has started, its tween has not
    Frame(0.25);
    EXPECT_FLOAT_EQ(values["x"], 5.5f);
    EXPECT_FLOAT_EQ(values["y"], 6.0f);
    Frame(0.25);
    EXPECT_FLOAT_EQ(values["x"], 7.0f);
    Frame(0.5);
    EXPECT_FLOAT_EQ(values["x"], 10.0f);
    // Here y started from 6 at 1.5 seconds, so half a second later it has covered half of the 4
    // units left.
    EXPECT_FLOAT_EQ(values["y"], 8.0f);
}

TEST_F(SequenceTest, ANestedDelayShiftsItsPlace) {
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Linear("a", 1.0f, 1.0f).SetDelay(0.5f));
    // The delay becomes part of the step's length, 0.5 + 1. At 0.75 the tween itself is 0.25 in.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
    Frame(0.75);
    EXPECT_FLOAT_EQ(values["a"], 0.25f);
}

TEST_F(SequenceTest, RestartLoopsPutEveryStepBackAndFireCallbacksEachLoop) {
    values["a"] = 1.0f;
    int steps = 0;
    int completions = 0;
    Sequence sequence = Tweens::NewSequence();
    // A loop takes one second: a goes from 1 to 2, then down to 0.5. Restarting must put a back to
    // 1, not carry on from the 0.5 at which the loop ended.
    sequence.Append(Linear("a", 2.0f, 0.5f))
        .Append(Linear("a", 0.5f, 0.5f))
        .InsertCallback(0.25f, Mark("quarter"))
        .SetLoops(2, LoopType::Restart)
        .OnStepComplete([&steps] { ++steps; })
        .OnComplete([&completions] { ++completions; });
    Frame(0.75);
    EXPECT_FLOAT_EQ(values["a"], 1.25f);  // halfway from 2 down to 0.5
    Frame(0.5);
    EXPECT_FLOAT_EQ(values["a"], 1.5f);  // second loop, halfway from 1 to 2 again
    EXPECT_EQ(steps, 1);
    Frame(0.75);
    EXPECT_FLOAT_EQ(values["a"], 0.5f);
    // The step callback fires at the end of both loops, including the last, while completion fires
    // once. The callback at 0.25 fires in both loops too.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(marks.size(), 2u);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    Sequence sequence = Tweens::NewSequence();
    // Forward takes 2 seconds and so does the way back, so time 2.5 is place 1.5 and time 3.5 is
    // place 0.5.
    sequence.Append(Linear("a", 1.0f, 1.0f)).Append(Linear("b", 1.0f, 1.0f)).SetLoops(2, LoopType::Yoyo);
    Frame(1.5);
    EXPECT_FLOAT_EQ(values["a"], 1.0f);
    EXPECT_FLOAT_EQ(values["b"], 0.5f);
    Frame(1.0);  // 2.5 s: half a second back from the end
    EXPECT_FLOAT_EQ(values["b"], 0.5f);
    EXPECT_FLOAT_EQ(values["a"], 1.0f);
    Frame(1.0);  // 3.5 s
    // Going back past a step's start must leave it at its starting value, not at the last value it
    // had inside.
    EXPECT_FLOAT_EQ(values["b"], 0.0f);
    EXPECT_FLOAT_EQ(values["a"], 0.5f);
    Frame(0.5);
    EXPECT_FLOAT_EQ(values["a"], 0.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, KillingTheSequenceFromItsOwnCallbackStopsIt) {
    int completions = 0;
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Linear("a", 1.0f, 1.0f))
        .InsertCallback(0.5f, [&sequence] { sequence.Kill(); })
        .Insert(0.5f, Linear("b", 1.0f, 1.0f))
        .OnComplete([&completions] { ++completions; });
    // This frame jumps past 0.5. By the time the callback kills the sequence, a has already been
    // moved to 0.75. The step b has the same place but was added after the callback, so it is
    // never started and its name never appears in the map.
    Frame(0.75);
    Frame(1.0);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(values.count("b"), 0u);
    EXPECT_FLOAT_EQ(values["a"], 0.75f);
    EXPECT_EQ(completions, 0);
}

TEST_F(SequenceTest, CompleteAppliesEveryEndAndFiresInnerCallbacksOnlyWhenAsked) {
    for (bool withCallbacks : {false, true}) {
        // Cleared for the second pass, or values left from the first could satisfy the checks.
        values.clear();
        marks.clear();
        Sequence sequence = Tweens::NewSequence();
        sequence.Append(Linear("a", 1.0f, 1.0f))
            .AppendCallback(Mark("inner"))
            .Append(Linear("b", 3.0f, 1.0f))
            .OnComplete(Mark("complete"));
        Frame(0.5);
        values["b"] = 2.0f;
        // Steps not yet reached must also end at their targets, so b goes to 3 although it was set
        // to 2 meanwhile. The completion callback fires either way, and the inner one fires before
        // it when asked for.
        sequence.Complete(withCallbacks);
        EXPECT_FLOAT_EQ(values["a"], 1.0f);
        EXPECT_FLOAT_EQ(values["b"], 3.0f);
        ASSERT_EQ(marks.size(), withCallbacks ? 2u : 1u);
        EXPECT_EQ(marks.back().first, "complete");
        EXPECT_FALSE(sequence.IsActive());
    }
}

TEST_F(SequenceTest, NestedTweensCompleteInsideAndCannotBeControlledAlone) {
    ScopedLogCapture log;
    int nestedCompletions = 0;
    Tween nested = Linear("a", 1.0f, 0.5f).OnComplete([&nestedCompletions] { ++nestedCompletions; });
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(nested).AppendInterval(1.0f);
    // A nested tween is no longer counted by itself, just its sequence is.
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    // Refused with a warning, so the tween still runs to its end below.
    nested.Kill();
    EXPECT_TRUE(log->Contains(LogType::Warning,
                              "Tweens: a tween inside a sequence is controlled through its sequence"));
    Frame(0.5);
    EXPECT_FLOAT_EQ(values["a"], 1.0f);
    EXPECT_EQ(nestedCompletions, 1);
    // Finished but still active, because it stays with its sequence, which could play it again.
    // Killing the sequence ends both.
    EXPECT_TRUE(nested.IsActive());
    sequence.Kill();
    EXPECT_FALSE(nested.IsActive());
}

TEST_F(SequenceTest, AStartedTweenCannotBeNested) {
    ScopedLogCapture log;
    Tween started = Linear("a", 1.0f, 1.0f);
    // One frame starts the tween, which rules out nesting it afterwards.
    Frame(0.25);
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(started);
    EXPECT_TRUE(log->Contains(
        LogType::Warning, "Tweens: only a tween that has not started and is in no sequence can be nested"));
    // The refused tween adds no length. It keeps running by itself and is halfway after the second
    // frame.
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.0f);
    Frame(0.25);
    EXPECT_FLOAT_EQ(values["a"], 0.5f);
}

TEST_F(SequenceTest, UnscaledSequencesRunAtTimeScaleZero) {
    // The flag set at the end makes the sequence use unscaled time. Game time stands still at
    // scale zero, so the callback's logged time would say nothing and just its count is checked.
    Tweens::NewSequence().Append(Linear("a", 1.0f, 1.0f)).AppendCallback(Mark("end")).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    Frame(0.5);
    EXPECT_FLOAT_EQ(values["a"], 0.5f);
    Frame(0.5);
    EXPECT_EQ(marks.size(), 1u);
}

TEST_F(SequenceTest, KillByTargetReachesTweensInsideSequences) {
    GameObject* object = GameObject::Create("graphic");
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(TweenScale(object->transform(), 2.0f, 1.0f));
    EXPECT_TRUE(Tweens::IsTweening(object->transform()));
    // The target is found inside the sequence, and the whole sequence ends with it, counting as
    // one.
    EXPECT_EQ(Tweens::Kill(object->transform()), 1);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, ANestedTweenWhoseTargetIsDestroyedIsSkipped) {
    GameObject* object = GameObject::Create("graphic");
    int completions = 0;
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(TweenScale(object->transform(), 2.0f, 1.0f))
        .Join(Linear("a", 1.0f, 1.0f))
        .OnComplete([&completions] { ++completions; });
    Frame(0.25);
    // Destroyed while its tween is a quarter of the way. Later frames must leave the dead
    // transform alone, yet the joined step still reaches its end and the sequence completes once.
    Object::DestroyImmediate(object);
    Frames(3, 0.25);
    EXPECT_FLOAT_EQ(values["a"], 1.0f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
