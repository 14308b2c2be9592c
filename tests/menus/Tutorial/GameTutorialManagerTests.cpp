/*
 * Checks the tutorial screen that cuts a hole over a target and then points a hand at it. SetUp
 * starts the flow and places a target, Open sends the target, shape and click action through a
 * flow command and keeps the resulting screen, and the tests then advance time or tap. The hole
 * first shrinks to the click size, the hand appears when that ends, and a tap runs the action.
 */
#include <gtest/gtest.h>

#include "app/menus/TutorialFocusTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "flow/ElementScripts/GameTutorialElement.h"
#include "flow/Runtime/Components/FlowBannerController.h"
#include "flow/Runtime/GameCommand.h"
#include "menus/Tutorial/GameTutorialManager.h"
#include "menus/support/MenusFixture.h"

using menus::GameTutorialManager;
using menus::TutorialActiveData;

namespace {

// Taken from the template, so the test times follow its duration when that changes.
constexpr double kShrink = app::menus::TutorialFocusTemplate::kShrinkSeconds;

class GameTutorialManagerTest : public MenusFixture {
protected:
    void SetUp() override {
        MenusFixture::SetUp();
        StartFlow();
        engine::GameObject* home = engine::GameObject::Create("Home");
        home->AddComponent<engine::RectTransform>()->SetSizeDelta({1080, 1920});
        home->AddComponent<engine::Canvas>();
        target =
            engine::GameObject::Create("Garage", home->transform())->AddComponent<engine::RectTransform>();
        // Both anchors are the same point, so the size delta below is the target's real size and
        // the hole can be compared with it directly.
        target->SetAnchorMin({0.25f, 0.75f});
        target->SetAnchorMax({0.25f, 0.75f});
        target->SetSizeDelta({180, 120});
    }
    void Open(TutorialActiveData::TypeFocus type) {
        TutorialActiveData data;
        data.target = target;
        data.typeFocus = type;
        // The click size equals the target's size, the hand is mirrored vertically, and the action
        // only counts, so a test can tell one run from two.
        data.focusData = {
            .posClick = {0, 70}, .handScale = {1, -1, 1}, .clickSize = {180, 120}, .onClick = [this] {
                ++clicks;
            }};
        Travion::GameCommand::Add<Travion::GameTutorialElement>().ActiveData(data).Build();
        // The command is carried out by the flow in later frames, so the screen can be looked up
        // only after they have passed.
        Frames(3);
        ASSERT_NE(ScreenOf<Travion::GameTutorialElement>(), nullptr);
        screen = ScreenOf<Travion::GameTutorialElement>()->GetComponent<GameTutorialManager>();
    }
    engine::RectTransform* Hole(TutorialActiveData::TypeFocus type) const {
        // Each shape has a mask of its own, and only the one for the opened type is expected to be
        // active.
        auto& mask =
            type == TutorialActiveData::TypeFocus::Rectangle ? screen->rectangleMask : screen->circleMask;
        return mask->rect.Get();
    }
    bool HandShown() const { return screen->handRect->gameObject()->activeSelf(); }

    engine::RectTransform* target = nullptr;
    GameTutorialManager* screen = nullptr;
    int clicks = 0;
};

TEST_F(GameTutorialManagerTest, TheHoleShrinksOntoTheTargetInRealTimeThenTheHandShows) {
    // Stopped before the screen opens, so the whole shrink has to run on real time.
    engine::Time::SetTimeScale(0.0f);
    Open(TutorialActiveData::TypeFocus::Rectangle);
    engine::RectTransform* hole = Hole(TutorialActiveData::TypeFocus::Rectangle);
    EXPECT_TRUE(hole->gameObject()->activeSelf());
    EXPECT_FALSE(Hole(TutorialActiveData::TypeFocus::Circle)->gameObject()->activeSelf());
    EXPECT_EQ(hole->anchorMin(), (engine::Vector2{0.25f, 0.75f}));
    // The full starting width is 20 * 180 = 3600. The limit is lower because Open has already run
    // frames in which the hole may shrink.
    EXPECT_GT(hole->sizeDelta().x, 1000.0f) << "starts twenty times its size";
    EXPECT_FALSE(HandShown());
    Run(kShrink * 0.5);
    EXPECT_GT(hole->sizeDelta().x, 180.0f);
    EXPECT_LT(hole->sizeDelta().x, 3600.0f);
    // The extra 0.1 s carries the run safely past the end of the shrink before the exact size is
    // compared.
    Run(kShrink * 0.5 + 0.1);
    EXPECT_EQ(hole->sizeDelta(), (engine::Vector2{180, 120})) << "shrinks although the game is frozen";
    ASSERT_TRUE(HandShown());
    EXPECT_EQ(screen->handRect->anchorMin(), (engine::Vector2{0.25f, 0.75f}));
    EXPECT_EQ(screen->handRect->sizeDelta(), (engine::Vector2{180, 120}));
    EXPECT_EQ(screen->handGraphic->localScale(), (engine::Vector3{1, -1, 1}));
    EXPECT_EQ(screen->handGraphic->anchoredPosition(), (engine::Vector2{0, 70}));
    EXPECT_EQ(clicks, 0);
    screen->OnPointClick();
    EXPECT_EQ(clicks, 1);
    // The time scale is global and would otherwise stay at zero for the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(GameTutorialManagerTest, ATapDuringTheShrinkCompletesItAndRunsTheAction) {
    Open(TutorialActiveData::TypeFocus::Circle);
    Run(kShrink * 0.3);
    // One tap does both things: the hole jumps to its final size with the hand shown, and the
    // action runs.
    screen->OnPointClick();
    EXPECT_EQ(Hole(TutorialActiveData::TypeFocus::Circle)->sizeDelta(), (engine::Vector2{180, 120}));
    EXPECT_TRUE(HandShown());
    EXPECT_EQ(clicks, 1);
    // This passes the moment at which the shrink would have ended by itself, and the action must
    // not run a second time.
    Run(kShrink);
    EXPECT_EQ(clicks, 1);
}

TEST_F(GameTutorialManagerTest, ABannerChangeMovesTheHoleWithItsTargetAndTheBackKeyDoesNothing) {
    Open(TutorialActiveData::TypeFocus::Circle);
    // Moving the target alone tells the screen nothing, so the banner event is raised after the
    // new anchors are set, and the hole is expected to follow without another frame.
    target->SetAnchorMin({0.5f, 0.4f});
    target->SetAnchorMax({0.5f, 0.4f});
    Travion::FlowBannerController::OnBannerUpdateEvent().Raise(150.0f);
    EXPECT_EQ(Hole(TutorialActiveData::TypeFocus::Circle)->anchorMin(), (engine::Vector2{0.5f, 0.4f}));
    PressBack();
    // The screen must still exist and be active after the frames in which the key was handled.
    EXPECT_NE(ScreenOf<Travion::GameTutorialElement>(), nullptr);
    EXPECT_TRUE(screen->gameObject()->activeInHierarchy());
}

}  // namespace
