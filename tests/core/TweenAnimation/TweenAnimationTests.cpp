/*
 * Runs the prompt, info item and hand animations frame by frame and compares the scale, alpha or
 * position they reach at chosen moments. The prompt tests share a fixture that builds prompt,
 * button and label together and adds a separate object to run waiting coroutines. The last test
 * needs no engine setup, as it only calls static functions that turn points into canvas
 * coordinates.
 */
#include <gtest/gtest.h>

#include "core/TweenAnimation/HandClickAnimation.h"
#include "core/TweenAnimation/ShowInfoItemAnimation.h"
#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "core/TweenAnimation/UIAnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;
using core::TapToContinueAnimation;

namespace {

// Runs routines for the prompt.
class Host : public Component {};

}  // namespace

class TapToContinueTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::BeginBuild();
        GameObject* go = GameObject::Create("TapToContinue");
        go->AddComponent<RectTransform>();
        prompt = go->AddComponent<TapToContinueAnimation>();
        button = go->AddComponent<Button>();
        label = GameObject::Create("Label", go->transform())->transform();
        // All references and settings are in place before EndBuild, and the first test expects the
        // prompt to be hidden as soon as setup is done.
        prompt->m_EnableAnimation = true;
        prompt->m_Button = button;
        prompt->m_TextRect = label;
        prompt->m_TargetScale = {2, 2, 2};
        // The linear curve makes the scale easy to predict: from 1 to 2 in one second, it is 1.5
        // after half a second.
        prompt->m_Ease = AnimationCurve::Linear(0, 0, 1, 1);
        prompt->m_Duration = 1.0f;
        Engine::EndBuild();
        // The host is an object of its own because the prompt's object is inactive while hidden;
        // the timed shows must keep running during that time.
        host = GameObject::Create("Screen")->AddComponent<Host>();
    }

    TapToContinueAnimation* prompt = nullptr;
    Button* button = nullptr;
    Transform* label = nullptr;
    Host* host = nullptr;
};

TEST_F(TapToContinueTest, StartsHiddenAndShowTwicePulsesOnceWithoutTaps) {
    EXPECT_FALSE(prompt->gameObject()->activeSelf());
    prompt->Show();
    EXPECT_TRUE(prompt->gameObject()->activeSelf());
    EXPECT_FALSE(button->interactable());
    prompt->EnableClick();
    // A Show that started over would switch the button off again, as the first Show did.
    prompt->Show();
    EXPECT_TRUE(button->interactable());  // the second call changes nothing
    Time::SetTimeScale(0.0f);             // the pulse runs on real time
    // Ten frames of 0.05 s are half the duration, so the scale is 1.5; twenty reach 2, and thirty
    // are halfway back.
    Frames(10, 0.05);
    EXPECT_NEAR(label->localScale().x, 1.5f, 1e-3f);
    Frames(10, 0.05);
    EXPECT_NEAR(label->localScale().x, 2.0f, 1e-3f);
    Frames(10, 0.05);
    EXPECT_NEAR(label->localScale().x, 1.5f, 1e-3f);  // back and forth
}

TEST_F(TapToContinueTest, HideMidPulseKeepsTheScaleAndTheNextPulseStartsFromIt) {
    prompt->Show();
    Frames(10, 0.05);
    prompt->Hide();
    EXPECT_FALSE(prompt->isShow());
    Frames(10, 0.05);
    EXPECT_NEAR(label->localScale().x, 1.5f, 1e-3f);
    prompt->ShowEnableClick();
    EXPECT_TRUE(button->interactable());
    // The new pulse runs from the kept 1.5 to the target 2, so half its duration gives 1.5 + 0.5 *
    // 0.5 = 1.75.
    Frames(10, 0.05);
    EXPECT_NEAR(label->localScale().x, 1.75f, 1e-3f);
}

TEST_F(TapToContinueTest, TimedShowWaitsScaledOrRealTime) {
    Time::SetTimeScale(0.0f);
    host->StartCoroutine(prompt->IEShowEnableClick(2.0f));
    // Sixty frames are 3 s of real time, longer than the 2 s wait, but with a time scale of zero
    // the scaled wait makes no progress.
    Frames(60, 0.05);
    EXPECT_FALSE(prompt->isShow());
    host->StartCoroutine(prompt->IEShowEnableClickRealTime(2.0f));
    // 39 frames are 1.95 s, just short of the wait; two more make 2.05 s. The scaled wait is still
    // stuck, so only the real-time one can have shown the prompt.
    Frames(39, 0.05);
    EXPECT_FALSE(prompt->isShow());
    Frames(2, 0.05);
    EXPECT_TRUE(prompt->isShow());
    EXPECT_TRUE(button->interactable());
}

TEST_F(TapToContinueTest, HideDuringAPendingShowDoesNotStopIt) {
    host->StartCoroutine(prompt->IEShowEnableClick(1.0f));
    Frame(0.5);
    prompt->Hide();
    // 0.5 s plus 0.6 s passes the 1 s wait. The coroutine belongs to the host, so hiding the
    // prompt leaves it running.
    Frames(6, 0.1);
    EXPECT_TRUE(prompt->isShow());
}

TEST_F(EngineFixture, ShowInfoItemDisabledMidwayStopsWhereItIs) {
    GameObject* go = GameObject::Create("Info");
    auto* group = go->AddComponent<CanvasGroup>();
    group->SetAlpha(0.0f);
    auto* info = go->AddComponent<core::ShowInfoItemAnimation>();
    info->m_Group = group;
    info->Execute();
    Frames(10, 0.1);
    EXPECT_NEAR(group->alpha(), 1.0f, 1e-4f);
    info->SetEnabled(false);
    Frames(30, 0.1);
    EXPECT_NEAR(group->alpha(), 1.0f, 1e-4f);  // never fades out
}

TEST_F(EngineFixture, HandClickFadesInAndTapsUntilDisabled) {
    Engine::BeginBuild();
    GameObject* go = GameObject::Create("Hand");
    auto* hand = go->AddComponent<core::HandClickAnimation>();
    hand->graphic = go->AddComponent<RectTransform>();
    hand->group = go->AddComponent<CanvasGroup>();
    hand->startValue = 0.0f;
    hand->endValue = -50.0f;
    hand->startAnimation = 0.5f;
    hand->endAnimation = 0.5f;
    hand->startEase = AnimationCurve::Linear(0, 0, 1, 1);
    hand->endEase = AnimationCurve::Linear(0, 0, 1, 1);
    Engine::EndBuild();
    EXPECT_FLOAT_EQ(hand->group->alpha(), 0.0f);
    Frames(5, 0.1);
    EXPECT_NEAR(hand->group->alpha(), 1.0f, 1e-4f);
    EXPECT_NEAR(hand->graphic->localPosition().y, -50.0f, 1e-3f);
    // One second is the 0.5 s move out plus the 0.5 s move back, so the hand is at its end value
    // again.
    Frames(10, 0.1);
    EXPECT_NEAR(hand->graphic->localPosition().y, -50.0f, 1e-3f);  // one whole cycle later
    hand->SetEnabled(false);
    // A cycle still running would have left -50 on its way back within these 0.2 s.
    Frames(2, 0.1);
    EXPECT_NEAR(hand->graphic->localPosition().y, -50.0f, 1e-3f);
}

TEST(UIAnimationSystemTest, MapsScreenAndViewportPointsAroundTheCanvasCentre) {
    const Vector2 canvas{1080, 1920};
    const Vector3 centre = core::UIAnimationSystem::ViewportToLocalPoint(canvas, {0.5f, 0.5f, 7});
    EXPECT_EQ(centre.x, 0.0f);
    EXPECT_EQ(centre.y, 0.0f);
    // The canvas centre is the origin, so the viewport's zero corner lies half a canvas away: (0 -
    // 0.5) * 1080 = -540 and (0 - 0.5) * 1920 = -960.
    const Vector3 corner = core::UIAnimationSystem::ViewportToLocalPoint(canvas, {0, 0, 7});
    EXPECT_EQ(corner.x, -540.0f);
    EXPECT_EQ(corner.y, -960.0f);
    const Vector3 points[] = {{720, 1280, 0}, {0, 0, 3}};
    // Screen points are taken as a share of the screen first: 720 / 720 = 1, then (1 - 0.5) * 1080
    // = 540. The second point comes in with a z of 3 and must come out with 0.
    const auto local = core::UIAnimationSystem::ScreenPointToLocalPoint({720, 1280}, canvas, points);
    ASSERT_EQ(local.size(), 2u);
    EXPECT_FLOAT_EQ(local[0].x, 540.0f);
    EXPECT_FLOAT_EQ(local[0].y, 960.0f);
    EXPECT_FLOAT_EQ(local[1].x, -540.0f);
    EXPECT_EQ(local[1].z, 0.0f);
}
