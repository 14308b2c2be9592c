/*
 * Puts a scripted finger and a prepared car through frames of 0.02 s and checks what the
 * controller leaves in the throttle, the lateral target, the speed cap and the time scale. Touches
 * are scheduled for frames still to come, so they count once Frame() or Frames() has run past
 * them. The steering tests build the scene, let the car settle and then call Drive(), because the
 * finger is ignored before control is given. The time-scale tests share one fixture with round
 * speeds, so frames convert directly to an expected scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/display/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/support/PlayerCarRig.h"

using namespace engine;
using race::GamePlayMode;

namespace {

// The player's finger and what one physics step makes of it.
struct TouchCase {
    const char* name;
    bool grounded;     // a road under the wheels
    bool nitro;        // the nitro module runs
    bool eventSystem;  // the scene has a UI event system
    bool overUi;       // a raycast target covers the press
    bool dragging;     // a drag was armed before, from x = 500
    // None schedules no touch, Hold presses in the measured step, and Release presses one frame
    // earlier so that the measured step sees the lift.
    enum { None, Hold, Release } finger;
    float x;         // where the finger is
    // A first press arms the drag but gives no throttle in the same step. An armed drag drives
    // even when the finger stays still, and nitro drives with no finger at all.
    bool throttle;   // throttle and boost after the step
    // With the previous touch at x = 500, holding at 510 gives 10 * 0.045 = 0.45, and holding at
    // 600 gives 4.5, which the clamp cuts to 0.6. Off the ground the same 600 leaves 0.
    float lateral;   // the lateral target after the step
    bool touchDrag;  // the drag is armed after the step
};

class TouchControlTest : public PlayerCarRig, public ::testing::WithParamInterface<TouchCase> {};

}  // namespace

TEST_P(TouchControlTest, OnePhysicsStep) {
    const TouchCase& c = GetParam();
    if (c.grounded) BuildRoad();
    if (c.eventSystem) GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    if (c.overUi) {
        Screen::SetResolution(1080, 1920);
        GameObject* canvas = GameObject::Create("Hud");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        auto* button = GameObject::Create("Button", canvas->transform())->AddComponent<RectTransform>();
        // Anchors at opposite corners with no extra size stretch the button over the canvas, so
        // the press is covered.
        button->SetAnchorMin({0, 0});
        button->SetAnchorMax({1, 1});
        button->SetSizeDelta({0, 0});
        button->gameObject()->AddComponent<Image>();
    }
    Frames(3);  // the car settles on its wheels
    Drive();
    nitro->IsUsingNitro = c.nitro;
    if (c.dragging) {
        player->isTouchDrag = true;
        player->previousTouchPosition = {500.0f, 800.0f};
    }
    if (c.finger == TouchCase::Release) {
        input->Press(Next(), {c.x, 800.0f});
        input->Release(Next() + 1, {c.x, 800.0f});
        Frame();
        // The Frame() above consumes the press and can change the drag by itself, so the wanted
        // state is written again before the measured step handles the lift.
        player->isTouchDrag = c.dragging;
        player->previousTouchPosition = {500.0f, 800.0f};
    } else if (c.finger == TouchCase::Hold) {
        input->Press(Next(), {c.x, 800.0f});
    }
    // Clears what the settling frames left, so the values checked come from this step.
    movement->targetLateralOffset = 0.0f;
    control->isThrottle = control->isBoosting = false;
    Frame();
    EXPECT_EQ(control->isThrottle, c.throttle);
    EXPECT_EQ(control->isBoosting, c.throttle);
    EXPECT_NEAR(movement->targetLateralOffset, c.lateral, 1e-4f);
    EXPECT_EQ(player->isTouchDrag, c.touchDrag);
    if (c.touchDrag) {
        // The stored position moves along with the finger, so the next step measures its travel
        // from here and not from the start of the drag.
        EXPECT_FLOAT_EQ(player->previousTouchPosition.x, c.x);
    }
}

// 2.25 lateral metres per pixel per second at 0.02 s steps: 0.045 per pixel, clamped to 0.6.
INSTANTIATE_TEST_SUITE_P(
    Finger, TouchControlTest,
    ::testing::Values(
        TouchCase{"ReleaseEndsTheDrag", true, false, true, false, true, TouchCase::Release, 510, false, 0,
                  false},
        TouchCase{"NotHeldCoasts", true, false, true, false, false, TouchCase::None, 0, false, 0, false},
        TouchCase{"NotHeldOnNitroDrives", true, true, true, false, false, TouchCase::None, 0, true, 0, false},
        TouchCase{"StillFingerFullThrottle", true, false, true, false, true, TouchCase::Hold, 500, true, 0,
                  true},
        TouchCase{"SmallDragSteers", true, false, true, false, true, TouchCase::Hold, 510, true, 0.45f, true},
        TouchCase{"LongDragIsClamped", true, false, true, false, true, TouchCase::Hold, 600, true, 0.6f,
                  true},
        TouchCase{"LongDragLeftIsClamped", true, false, true, false, true, TouchCase::Hold, 400, true, -0.6f,
                  true},
        TouchCase{"AirborneDoesNotSteer", false, false, true, false, true, TouchCase::Hold, 600, true, 0,
                  true},
        TouchCase{"FirstPressOverUiNeverArms", true, false, true, true, false, TouchCase::Hold, 600, false, 0,
                  false},
        TouchCase{"NoEventSystemNeverArms", true, false, false, false, false, TouchCase::Hold, 600, false, 0,
                  false},
        TouchCase{"FirstPressArmsTheDrag", true, false, true, false, false, TouchCase::Hold, 600, false, 0,
                  true}),
    [](const ::testing::TestParamInfo<TouchCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerCarRig, PressThatStartsOverTheUiNeverSteersEvenWhenItSlidesOff) {
    BuildRoad();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Screen::SetResolution(1080, 1920);
    GameObject* canvas = GameObject::Create("Hud");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    auto* button = GameObject::Create("Button", canvas->transform())->AddComponent<RectTransform>();
    button->SetAnchorMin({0, 0});
    button->SetAnchorMax({0, 0});
    // A 200 unit square in the corner: it covers the press at (100, 100) but not the later point
    // (700, 900).
    button->SetSizeDelta({200, 200});
    button->SetAnchoredPosition({100, 100});
    button->gameObject()->AddComponent<Image>();
    Frames(3);
    Drive();
    input->Press(Next(), {100, 100});
    input->Move(Next() + 1, {700, 900});
    Frames(4);
    EXPECT_FALSE(player->isTouchDrag);
    EXPECT_FLOAT_EQ(movement->targetLateralOffset, 0.0f);
}

// Drive() is not called, though the car is alive. Two frames are run because a first press would
// arm the drag in one and could throttle in the next.
TEST_F(PlayerCarRig, WithoutControlTheFingerIsIgnored) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    player->isAlive = true;
    input->Press(Next(), {500, 800});
    Frames(2);
    EXPECT_FALSE(player->isTouchDrag);
    EXPECT_FALSE(control->isThrottle);
}

// ---------------------------------------------------------------------------------------------------
// Catch-up

TEST_F(PlayerCarRig, SpeedCapRisesFromAThirdOfTheRaceToTwoThirds) {
    Drive();
    struct Point {
        float progress, factor;
    };
    // The factor fits a straight ramp from 1 at 0.35 to 1.25 at 0.65, which gives 1.125 halfway at
    // 0.5. Going from 0.95 back to 0.2 shows that it follows the progress and does not keep its
    // peak.
    for (const Point point :
         {Point{0.0f, 1.0f}, {0.35f, 1.0f}, {0.5f, 1.125f}, {0.65f, 1.25f}, {0.95f, 1.25f}, {0.2f, 1.0f}}) {
        player->currentProgress = point.progress;
        Frame();
        EXPECT_FLOAT_EQ(movement->MaxSpeedFactor(), point.factor) << "at " << point.progress;
    }
}

// ---------------------------------------------------------------------------------------------------
// Time scale

namespace {

// Slowing 0.2 s after the finger leaves, by 1 per real second; back by 2 per real second.
class TimeScaleTest : public PlayerCarRig {
protected:
    void SetUp() override {
        PlayerCarRig::SetUp();
        // At 0.02 s a frame this is a wait of 10 frames, then 0.02 less scale per frame, and 0.04
        // more per frame on the way back.
        player->m_TimeStartPause = 0.2f;
        player->m_PauseSpeed = 1.0f;
        player->m_PlaySpeed = 2.0f;
        Drive();
        modes = AssetDatabase::Create<race::GamePlayModeManagerSO>("GamePlayModeManagerSO");
    }
    // Lifts the finger at the next frame.
    void Lift() const {
        input->Press(Next(), {500, 800});
        input->Release(Next() + 1, {500, 800});
        Frames(2);
    }

    race::GamePlayModeManagerSO* modes = nullptr;
};

}  // namespace

TEST_F(TimeScaleTest, SlowsAfterTheFingerLeavesAndReturnsOnRealTime) {
    Lift();
    timeScales.clear();
    Frames(9);  // 0.18 s: not yet
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(timeScales.empty());
    // 35 frames since the lift are 0.7 s; without the 0.2 s wait, 0.5 s of slowing remain. The
    // tolerance leaves room for one frame more or less.
    Frames(26);  // 0.5 s of slowing
    EXPECT_NEAR(Time::timeScale(), 0.5f, 0.03f);
    EXPECT_FLOAT_EQ(timeScales.back(), Time::timeScale()) << "each change is raised";
    EXPECT_FLOAT_EQ(player->m_CurrentTimeScale, Time::timeScale());
    Frames(40);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f) << "it stops at 0";

    // Time scaled by 0 would not advance, so the way back counts real time: 10 * 0.04 = 0.4, give
    // or take one frame's 0.04.
    input->Press(Next(), {500, 800});
    Frames(10);  // 0.2 s of real time, with the game frozen at the start
    EXPECT_NEAR(Time::timeScale(), 0.4f, 0.041f);
    Frames(20);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    const size_t raised = timeScales.size();
    Frames(5);
    EXPECT_EQ(timeScales.size(), raised) << "nothing more once back at 1";
}

TEST_F(TimeScaleTest, ALiftShorterThanTheWaitChangesNothing) {
    input->Press(Next(), {500, 800});
    input->Release(Next() + 1, {500, 800});
    // The finger is away for 7 frames, from Next() + 1 to Next() + 8, or 0.14 s of the 0.2 s wait.
    input->Press(Next() + 8, {500, 800});
    Frames(30);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(timeScales.empty());
}

TEST_F(TimeScaleTest, NeverSlowsInStreetRacing) {
    modes->ChangeToMode(GamePlayMode::StreetRacing);
    Lift();
    Frames(100);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(timeScales.empty());
}

TEST_F(TimeScaleTest, ADeadCarOrTheFinishBringsTimeBackAtOnce) {
    Lift();
    Frames(30);
    ASSERT_LT(Time::timeScale(), 1.0f);
    // A death needs the next frame to restore the scale, while RaceComplete() below restores it
    // within the call.
    player->isAlive = false;
    Frame();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(timeScales.back(), 1.0f);

    player->isAlive = true;
    Frames(20);
    ASSERT_LT(Time::timeScale(), 1.0f);
    player->RaceComplete();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(movement->isCameraControl);
}

TEST_F(TimeScaleTest, HudPauseFreezesUntilResetAndThePromptPauseResumesOverAThirdOfASecond) {
    player->PauseTimeScale();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(timeScales.back(), 0.0f);
    Frames(20);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f) << "no finger: stays frozen";
    player->ResetTimeScale();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(timeScales.back(), 1.0f);

    Time::SetTimeScale(0.6f);
    // This pause sets m_IsPause, and through the 50 frames that follow the slowing neither changes
    // nor raises the scale.
    player->PauseGame();
    EXPECT_TRUE(player->m_IsPause);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    timeScales.clear();
    Frames(50);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f) << "the driver leaves a paused game alone";
    EXPECT_TRUE(timeScales.empty());
    player->ResumeGame();
    // After 0.16 s the scale is rising but the pause flag still holds; after 0.36 s in all the
    // resume is over and the flag is cleared.
    Frames(8);
    EXPECT_GT(Time::timeScale(), 0.0f);
    EXPECT_TRUE(player->m_IsPause);
    Frames(10);
    EXPECT_FALSE(player->m_IsPause);
}
