/*
 * Plays single tween steps without a timeline around them and checks what they write to a
 * RectTransform, CanvasGroup, Image or plain Transform. A test fills in a step's fields, calls
 * Execute with a time scale, moves the clock in frames of 0.05 s and reads the target back. Steps
 * with a start field write it inside Execute, while steps with just an end value set off from
 * whatever the target holds at that moment. Steps in one test often share a target, so a step must
 * have stopped writing a property before the next one takes it over.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/TweenAnimation/Feedback/CallbackFeedback.h"
#include "core/TweenAnimation/Feedback/CanvasFeedback.h"
#include "core/TweenAnimation/Feedback/ImageFeedback.h"
#include "core/TweenAnimation/Feedback/RectTransformFeedback.h"
#include "core/TweenAnimation/Feedback/TransformFeedback.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;
using core::IgnoreAnchor;
using RectStep = core::RectTransformFeedback;
using Xform = core::TransformFeedback;

namespace {

// The line from (0, 0) to (1, 1) maps progress to itself, so expected values can be worked out by
// hand: half the time gives half the way.
AnimationCurve LinearCurve() {
    return AnimationCurve::Linear(0, 0, 1, 1);
}

// Compares each axis with a tolerance of 0.001, since the values are floats reached through many
// small time steps. The label tells apart several checks made in one test.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

}  // namespace

// Gives each test its own RectTransform and a clock that it moves by hand. Googletest builds a new
// fixture object per test, so the rect set up here is not shared between tests.
class FeedbackStepTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        rect = GameObject::Create("Rect")->AddComponent<RectTransform>();
    }
    // Plays a step's tween on its own for the given seconds in frames of 0.05 s.
    static void Play(core::BaseFeedback& step, float timeScale, double seconds) {
        // The returned tween is dropped, as it needs no owner here: the frames that follow carry
        // it forward.
        step.Execute(timeScale);
        Run(seconds);
    }
    static void Run(double seconds) {
        // Adding 0.05 again and again gathers rounding error, so the small margin keeps the last
        // frame: 0.5 s gives 10 frames and 0.45 s gives 9.
        for (double t = 0.05; t <= seconds + 1e-6; t += 0.05) Frame(0.05);
    }

    RectTransform* rect = nullptr;
};

TEST_F(FeedbackStepTest, EventStepRaisesAndReturnsNoTween) {
    core::CallbackFeedback::EventFeedback step;
    int raised = 0;
    step.Callback.Add([&] { ++raised; });
    // The callback has already run when Execute returns, with no frame in between. A caller that
    // wants the event later therefore has to delay the Execute call itself.
    EXPECT_FALSE(step.Execute(1.0f).IsActive());
    EXPECT_EQ(raised, 1);
}

TEST_F(FeedbackStepTest, CanvasFadeSetsItsStartAtOnceAndImageFadeStartsFromTheCurrentAlpha) {
    core::CanvasFeedback::CanvasFadeFeedback fade;
    fade.target = rect->gameObject()->AddComponent<CanvasGroup>();
    fade.start = 0.2f;
    fade.end = 0.6f;
    fade.duration = 0.5f;
    // The time scale multiplies the duration: 0.5 s at scale 2 lasts 1 s. After 0.5 s the alpha is
    // halfway, 0.2 + 0.5 * 0.4 = 0.4.
    fade.Execute(2.0f);
    EXPECT_FLOAT_EQ(fade.target->alpha(), 0.2f);
    Run(0.5);
    EXPECT_NEAR(fade.target->alpha(), 0.4f, 1e-3f);
    Run(0.5);
    EXPECT_NEAR(fade.target->alpha(), 0.6f, 1e-4f);

    core::ImageFeedback::ImageFadeFeedback imageFade;
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetColor({1, 0.5f, 0, 0.8f});
    imageFade.target = image;
    imageFade.alpha = 0.0f;
    imageFade.ease = LinearCurve();
    imageFade.duration = 1.0f;
    imageFade.Execute(1.0f);
    // This step has no start value, so the alpha stays at 0.8 until a frame runs, and halfway to 0
    // it is 0.4.
    EXPECT_FLOAT_EQ(image->color().a, 0.8f);
    Run(0.5);
    EXPECT_NEAR(image->color().a, 0.4f, 1e-3f);
    // Green is checked because the fade has to write a whole colour back while changing just its
    // alpha.
    EXPECT_FLOAT_EQ(image->color().g, 0.5f);
}

TEST_F(FeedbackStepTest, AnchoredPositionAndSizeSteps) {
    RectStep::AnchorPositionFeedback move;
    move.target = rect;
    move.result = {100, 50};
    move.ease = LinearCurve();
    move.duration = 1.0f;
    // Has to come before Play, because the step takes its starting point from the target.
    rect->SetAnchoredPosition({0, 0});
    Play(move, 1.0f, 0.5);
    ExpectNear(rect->anchoredPosition(), {50, 25}, "halfway");
    Run(0.5);
    ExpectNear(rect->anchoredPosition(), {100, 50}, "end");

    RectStep::AnchorPositionEaseFeedback eased;
    eased.target = rect;
    eased.start = {-10, -10};
    eased.end = {10, 30};
    eased.ease = Ease::Linear;
    eased.duration = 0.5f;
    eased.Execute(1.0f);
    // The target jumps from (100, 50) back to the start value before any frame has run.
    ExpectNear(rect->anchoredPosition(), {-10, -10}, "start now");
    Run(0.5);
    ExpectNear(rect->anchoredPosition(), {10, 30}, "end");

    RectStep::SizeDeltaEaseFeedback size;
    size.target = rect;
    size.start = {0, 0};
    size.end = {200, 100};
    size.ease = Ease::Linear;
    size.duration = 1.0f;
    size.Execute(1.0f);
    ExpectNear(rect->sizeDelta(), {0, 0}, "start now");
    Run(0.5);
    ExpectNear(rect->sizeDelta(), {100, 50}, "halfway");
}

TEST_F(FeedbackStepTest, AnchorStepsMoveBothAnchors) {
    RectStep::AnchorFeedback anchors;
    anchors.target = rect;
    anchors.result = {1, 1};
    anchors.ease = LinearCurve();
    anchors.duration = 0.5f;
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    // A single result drives both anchors, so min and max meet at the same point.
    Play(anchors, 1.0f, 0.5);
    ExpectNear(rect->anchorMin(), {1, 1}, "min");
    ExpectNear(rect->anchorMax(), {1, 1}, "max");

    RectStep::AnchorEaseOnUpdateFeedback onUpdate;
    onUpdate.target = rect;
    onUpdate.startMin = {0, 0};
    onUpdate.startMax = {0.5f, 0.5f};
    onUpdate.endMin = {0.5f, 0.5f};
    onUpdate.endMax = {1, 1};
    onUpdate.ease = Ease::Linear;
    onUpdate.duration = 0.5f;
    int updates = 0;
    onUpdate.onUpdate.Add([&] { ++updates; });
    onUpdate.Execute(1.0f);
    ExpectNear(rect->anchorMax(), {0.5f, 0.5f}, "start now");
    Run(0.5);
    // 0.5 s in frames of 0.05 s makes 10 updates: one for each frame, the last included, and none
    // from Execute itself.
    EXPECT_EQ(updates, 10);
    ExpectNear(rect->anchorMin(), {0.5f, 0.5f}, "min end");
    ExpectNear(rect->anchorMax(), {1, 1}, "max end");
}

// One ignored axis and the anchors it leads to. The ignored axis takes neither the start nor the
// end value: with IGNORE_VERTICAL, x runs from 0 to 1 while y stays at 0.3 for min and 0.5 for
// max.
struct IgnoreCase {
    IgnoreAnchor ignore;
    Vector2 endMin;  // anchors at the end, from current (0.2, 0.3) / (0.4, 0.5)
    Vector2 endMax;
};

class AnchorEaseIgnoreTest : public FeedbackStepTest, public ::testing::WithParamInterface<IgnoreCase> {};

TEST_P(AnchorEaseIgnoreTest, IgnoredAxisKeepsTheCurrentAnchorsAndIsStoredInTheStep) {
    rect->SetAnchorMin({0.2f, 0.3f});
    rect->SetAnchorMax({0.4f, 0.5f});
    RectStep::AnchorEaseFeedback step;
    step.target = rect;
    step.startMin = {0, 0};
    step.startMax = {0, 0};
    step.endMin = {1, 1};
    step.endMax = {1, 1};
    step.ease = Ease::Linear;
    step.ignore = GetParam().ignore;
    step.duration = 0.5f;
    Play(step, 1.0f, 0.5);
    ExpectNear(rect->anchorMin(), GetParam().endMin, "min");
    ExpectNear(rect->anchorMax(), GetParam().endMax, "max");
    // Playing changes the step itself: the kept coordinate replaces the one in its end field, so
    // with IGNORE_VERTICAL endMin goes from (1, 1) to (1, 0.3). Code that reuses a step will find
    // the changed value.
    ExpectNear(step.endMin, GetParam().endMin, "stored");
}

INSTANTIATE_TEST_SUITE_P(Axes, AnchorEaseIgnoreTest,
                         ::testing::Values(IgnoreCase{IgnoreAnchor::NONE, {1, 1}, {1, 1}},
                                           IgnoreCase{IgnoreAnchor::IGNORE_VERTICAL, {1, 0.3f}, {1, 0.5f}},
                                           IgnoreCase{
                                               IgnoreAnchor::IGNORE_HORIZONTAL, {0.2f, 1}, {0.4f, 1}}));

TEST_F(FeedbackStepTest, ThreePointPathPlacesBothAnchorsOnTheQuadraticCurve) {
    RectStep::Anchor3PathFeedback path;
    path.target = rect;
    path.path0 = {0, 0};
    path.path1 = {1, 2};
    path.path2 = {2, 0};
    path.ease = LinearCurve();
    path.duration = 1.0f;
    // The weights are (1 - v)^2, 2v(1 - v) and v^2. At v = 0.5 they give 0.25 * (0, 0) + 0.5 * (1,
    // 2) + 0.25 * (2, 0) = (1, 1), so the curve passes below its middle point.
    ExpectNear(path.Calculator(0.5f), path.path0 * 0.25f + path.path1 * 0.5f + path.path2 * 0.25f,
               "calculator");
    Play(path, 1.0f, 0.5);
    ExpectNear(rect->anchorMin(), {1, 1}, "min at v = 0.5");
    ExpectNear(rect->anchorMax(), {1, 1}, "max at v = 0.5");
    Run(0.5);
    ExpectNear(rect->anchorMin(), {2, 0}, "end");
}

TEST_F(FeedbackStepTest, JumpRisesToTheSameHeightEachTimeAndSettlesAtScaleOne) {
    RectStep::JumpFeedback jump;
    jump.target = rect;
    jump.jumpTime = 2;
    jump.scaleStrengthUp = {0.2f, 0.2f};
    jump.scaleStrengthDown = {0.1f, 0.1f};
    jump.jumpScale = {0.9f, 1.1f, 1.0f};
    jump.height = 40.0f;
    jump.easeUp = LinearCurve();
    jump.easeDown = LinearCurve();
    jump.timeEndDelay = 0.5f;
    rect->SetAnchoredPosition({0, 10});
    // Execute works out the duration and stores it in the step. The times checked below fit 0.95 s
    // for each jump and 0.3 s to settle, so the total is 2 * 0.95 + 0.3 + 0.5 of end delay = 2.7
    // s.
    const Tween tween = jump.Execute(1.0f);
    EXPECT_NEAR(jump.duration, 2.7f, 1e-5f);
    EXPECT_NEAR(tween.Duration(), 2.7f, 1e-4f);
    Run(0.2);
    // The strength is added to x and taken from y: 1 + 0.2 and 1 - 0.2.
    ExpectNear(rect->localScale(), {1.2f, 0.8f, 1.0f}, "squash");
    Run(0.45);  // 0.65 s: top of the first jump
    // The height counts from where the rect stood at the start: 10 + 40 = 50.
    EXPECT_NEAR(rect->anchoredPosition().y, 50.0f, 1e-3f);
    ExpectNear(rect->localScale(), {0.9f, 1.1f, 1.0f}, "stretch");
    Run(0.3);  // 0.95 s: landed
    EXPECT_NEAR(rect->anchoredPosition().y, 10.0f, 1e-3f);
    Run(0.65);  // 1.6 s: top of the second jump
    // The second top equals the first, so the height must not build up from one jump to the next.
    EXPECT_NEAR(rect->anchoredPosition().y, 50.0f, 1e-3f);
    Run(0.6);  // 2.2 s: landed and settled
    EXPECT_NEAR(rect->anchoredPosition().y, 10.0f, 1e-3f);
    ExpectNear(rect->localScale(), Vector3::one(), "settled");

    // The first tween still has its 0.5 s end delay to run, so the scale checks below also rely on
    // that delay writing nothing.
    RectStep::JumpFeedback none;
    none.target = rect;
    none.jumpTime = 0;
    none.scaleStrengthDown = {0.5f, 0.5f};
    none.Execute(1.0f);
    EXPECT_NEAR(none.duration, 0.3f, 1e-6f);
    Run(0.1);
    ExpectNear(rect->localScale(), {1.5f, 0.5f, 1.0f}, "only the squash");
    Run(0.2);
    ExpectNear(rect->localScale(), Vector3::one(), "back to one");
}

TEST_F(FeedbackStepTest, TransformSteps) {
    Transform* t = rect;
    Xform::PositionFeedback position;
    position.target = t;
    position.result = {10, 20, 30};
    position.ease = LinearCurve();
    position.duration = 0.5f;
    Play(position, 1.0f, 0.5);
    ExpectNear(t->position(), {10, 20, 30}, "position");

    Xform::ScaleFeedback scale;
    scale.target = t;
    scale.result = {3, 3, 3};
    scale.ease = LinearCurve();
    scale.duration = 0.5f;
    Play(scale, 1.0f, 0.5);
    ExpectNear(t->localScale(), {3, 3, 3}, "scale");

    Xform::ScaleEaseFeedback scaleEase;
    scaleEase.target = t;
    scaleEase.start = {0, 0, 0};
    scaleEase.end = {2, 2, 2};
    scaleEase.ease = Ease::Linear;
    scaleEase.duration = 1.0f;
    scaleEase.Execute(1.0f);
    ExpectNear(t->localScale(), {0, 0, 0}, "start now");
    Run(0.5);
    ExpectNear(t->localScale(), {1, 1, 1}, "halfway");
    // Lets the scale tween finish, so the punch starts from 2 and has the scale to itself.
    Run(0.5);

    Xform::PunchScaleFeedback punch;
    punch.target = t;
    punch.punch = {0.5f, 0.5f, 0.5f};
    punch.vibrato = 4;
    punch.elasticity = 0.5f;
    punch.ease = LinearCurve();
    punch.duration = 1.0f;
    punch.Execute(1.0f);
    bool moved = false;
    // A punch ends where it began, so its movement can be seen only on the way. The 19 frames
    // cover 0.95 s of its 1 s, and the two after the loop take it past the end.
    for (int i = 0; i < 19; ++i) {
        Frame(0.05);
        moved = moved || std::abs(t->localScale().x - 2.0f) > 0.05f;
    }
    EXPECT_TRUE(moved);
    Run(0.1);
    ExpectNear(t->localScale(), {2, 2, 2}, "punch returns");

    Xform::RotateFeedback rotate;
    rotate.target = t;
    rotate.result = {0, 0, 90};
    rotate.ease = LinearCurve();
    rotate.duration = 0.5f;
    Play(rotate, 1.0f, 0.5);
    EXPECT_NEAR(t->eulerAngles().z, 90.0f, 1e-2f);
}
