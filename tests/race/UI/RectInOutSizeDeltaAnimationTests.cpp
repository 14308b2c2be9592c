/*
 * Checks a tween that takes a rect from a start size to a target and later to its out size. One
 * call sets anchors, start and target; playing in or out then runs over the following frames and
 * raises an event at the end. The fixture counts both events, which lets a test tell a finished
 * tween from one that was cut off. Early completion, an owner destroyed halfway and a missing rect
 * are covered as well.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "race/UI/RectInOutSizeDeltaAnimation.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector2;
using race::RectInOutSizeDeltaAnimation;

// A circle rect with its size tween: 1 s in to (100, 100), 0.5 s out to (0, 0).
class RectInOutSizeDeltaAnimationTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::GameObject* circle = engine::GameObject::Create("Circle");
        rect = circle->AddComponent<engine::RectTransform>();
        animation = circle->AddComponent<RectInOutSizeDeltaAnimation>();
        animation->rect = rect;
        animation->durationIn = 1.0f;
        animation->targetValueOut = {0, 0};
        animation->durationOut = 0.5f;
        // The handlers capture the fixture and count in its fields, so it has to outlive the
        // animation's events.
        animation->onCompleteIn.Add([this] { ++inCompleted; });
        animation->onCompleteOut.Add([this] { ++outCompleted; });
    }
    static void ExpectSize(const engine::RectTransform* rect, Vector2 size) {
        EXPECT_NEAR(rect->sizeDelta().x, size.x, 1e-3f);
        EXPECT_NEAR(rect->sizeDelta().y, size.y, 1e-3f);
    }

    engine::RectTransform* rect = nullptr;
    RectInOutSizeDeltaAnimation* animation = nullptr;
    int inCompleted = 0;   // onCompleteIn raises
    int outCompleted = 0;  // onCompleteOut raises
};

TEST_F(RectInOutSizeDeltaAnimationTest, SetUpInAnchorsAtTheFocusWithTheStartSize) {
    // The arguments come in pairs: the anchor point, the start size and the target size. The start
    // size is applied at once, while the target is only stored until the tween plays.
    animation->SetUpIn(0.3f, 0.7f, 2000, 1000, 100, 50);
    EXPECT_EQ(rect->anchorMin(), (Vector2{0.3f, 0.7f}));
    EXPECT_EQ(rect->anchorMax(), (Vector2{0.3f, 0.7f}));
    ExpectSize(rect, {2000, 1000});
    EXPECT_EQ(animation->targetValueIn, (Vector2{100, 50}));
    EXPECT_EQ(inCompleted, 0);
}

// Real time drives both tweens: the game frozen at time scale 0 does not stop them.
TEST_F(RectInOutSizeDeltaAnimationTest, InAndOutPlayOnRealTimeAlongTheirCurves) {
    animation->easeIn = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    animation->SetUpIn(0.5f, 0.5f, 2000, 2000, 100, 100);
    engine::Time::SetTimeScale(0.0f);

    animation->PlayIn();
    Frame(0.25);
    // The curve gives 0.1875 - 0.03125 = 0.15625 of the way from 2000 to 100, a size of about
    // 1703.
    ExpectSize(rect, {2000 - 1900 * 0.15625f, 2000 - 1900 * 0.15625f});  // 3t² - 2t³ at t = 0.25
    // Brings the total to 1 s, the whole of the in duration.
    Frames(3, 0.25);
    ExpectSize(rect, {100, 100});
    EXPECT_EQ(inCompleted, 1);

    animation->PlayOut();
    // A quarter second is half of the out duration of 0.5 s, so 100 has come down to 50.
    Frame(0.25);
    ExpectSize(rect, {50, 50});  // the linear default curve
    // Runs 0.25 s past the end: the size stays at the target and the event is not raised twice.
    Frames(2, 0.25);
    ExpectSize(rect, {0, 0});
    EXPECT_EQ(inCompleted, 1);
    EXPECT_EQ(outCompleted, 1);
}

// The tutorial's tap completes a running shrink at once: the final size and the completion event.
TEST_F(RectInOutSizeDeltaAnimationTest, CompletingTheTweenJumpsToTheTargetAndRaisesItsEvent) {
    animation->SetUpIn(0.5f, 0.5f, 2000, 2000, 100, 100);
    engine::Tween tween = animation->PlayIn();
    Frame(0.1);
    tween.Complete();
    ExpectSize(rect, {100, 100});
    EXPECT_EQ(inCompleted, 1);
    // If the completed tween were still running, these frames would raise its event a second time.
    Frames(60);
    EXPECT_EQ(inCompleted, 1);
}

TEST_F(RectInOutSizeDeltaAnimationTest, DestroyedOwnerEndsTheTweenWithoutItsEvent) {
    animation->SetUpIn(0.5f, 0.5f, 2000, 2000, 100, 100);
    engine::Tween tween = animation->PlayIn();
    Frame(0.1);
    engine::Object::Destroy(animation->gameObject());
    // Gives a tween that survived its owner the time to finish and raise its event.
    Frames(60);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(inCompleted, 0);
}

TEST_F(RectInOutSizeDeltaAnimationTest, WithoutARectNothingMovesAndNothingFails) {
    animation->rect = nullptr;
    animation->SetUpIn(0.5f, 0.5f, 2000, 2000, 100, 100);
    // Without a rect the set-up is accepted, and playing returns a tween that is not active, so no
    // event follows.
    EXPECT_FALSE(animation->PlayIn().IsActive());
    Frames(60);
    EXPECT_EQ(inCompleted, 0);
}

}  // namespace
