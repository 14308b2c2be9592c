/*
 * Opens the home screen through the flow and checks when it appears, which buttons it shows, how
 * it copes with missing screens and how its riding hint moves. The fixture starts the flow and
 * marks the director's cars as ready before a test opens the screen. A show flag shared with the
 * race side holds the screen back, so a test sets it before opening. Time then moves only through
 * Run, which makes the waits and the hint's timings repeatable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "flow/ElementScripts/MainMenuElement.h"
#include "flow/Runtime/GameCommand.h"
#include "menus/Home/HoldToRideAnimation.h"
#include "menus/Home/MainMenuFlowAnimation.h"
#include "menus/Home/MainMenuManager.h"
#include "menus/support/MenusFixture.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/Seams/MainMenuFlowAnimationHook.h"

using menus::MainMenuFlowAnimation;
using menus::MainMenuManager;

namespace {

// The home screen's template opened by the flow with a race director whose cars are placed.
class HomeScreenTest : public MenusFixture {
protected:
    void SetUp() override {
        MenusFixture::SetUp();
        StartFlow();
        director = engine::GameObject::Create("Director")->AddComponent<race::GamePlayManager>();
        director->vehicleReady = true;
    }
    // The flow needs a moment to create the screen, hence the short run before looking it up. A
    // failed assertion here only leaves this helper, not the calling test, and home then stays
    // null.
    void Open() {
        Travion::GameCommand::Add<Travion::MainMenuElement>().ActiveData(director).Build();
        Run(0.2);
        engine::GameObject* screen = ScreenOf<Travion::MainMenuElement>();
        ASSERT_NE(screen, nullptr);
        home = screen->GetComponent<MainMenuManager>();
        ASSERT_NE(home, nullptr);
    }
    engine::Canvas* ScreenCanvas() const { return home->gameObject()->GetComponent<engine::Canvas>(); }

    race::GamePlayManager* director = nullptr;
    MainMenuManager* home = nullptr;
};

TEST_F(HomeScreenTest, TheShowWaitsForTheDirectorsOverlayAndTheFirstActivationKeepsTheMusic) {
    // The flag is reached here through the hook the race side uses, not through the menu's static
    // function as in the other tests, so the link between the two is covered as well.
    race::IMainMenuFlowAnimation* showFlag = race::MainMenuFlowAnimationHook::Get();
    ASSERT_NE(showFlag, nullptr) << "the director's seam is filled";
    showFlag->SetEnableMainMenuShow(false);
    // False until the screen has been active once, then true: the first activation leaves the
    // music alone and later ones may change it.
    EXPECT_FALSE(MainMenuManager::changeAudioWhenActive());
    Open();
    Run(1.0);
    // After more than a second the screen exists but its canvas is off and a start click is
    // refused; both change only once the flag is set.
    EXPECT_FALSE(ScreenCanvas()->enabled());
    EXPECT_FALSE(home->enableClickStartGame);
    EXPECT_TRUE(MainMenuManager::changeAudioWhenActive());
    showFlag->SetEnableMainMenuShow(true);
    Run(1.0);
    EXPECT_TRUE(ScreenCanvas()->enabled());
    EXPECT_TRUE(home->enableClickStartGame);
}

TEST_F(HomeScreenTest, TheGatedButtonsComeFromTheContentListAndShowByLevel) {
    MainMenuFlowAnimation::SetEnableMainMenuShow(true);
    Open();
    std::vector<std::string> names;
    for (const MainMenuManager::LevelActiveData& gated : home->activeData) {
        names.push_back(gated.view->name());
        EXPECT_LE(gated.levelUnlock, MainMenuManager::kActiveViewLevel) << gated.view->name();
        // At level 1 just the buttons with an unlock level of 1 or less may be visible; the others
        // are in the list but switched off.
        EXPECT_EQ(gated.view->activeSelf(), gated.levelUnlock <= 1) << gated.view->name();  // level 1
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Garage", "Shop", "Challenge", "LuckyWheel"}));
}

TEST_F(HomeScreenTest, PopupsWithoutAScreenLogTheFlowsErrorAndTheHomeScreenStaysUsable) {
    MainMenuFlowAnimation::SetEnableMainMenuShow(true);
    Open();
    Run(1.0);
    // Capturing starts before the clicks so that the errors of the failed openings are collected
    // for the checks below.
    engine::ScopedLogCapture capture;
    home->OnClick_Setting();
    home->OnClick_Challenge();
    Run(0.5);
    EXPECT_TRUE(capture->Contains(engine::LogType::Error,
                                  "Invalid key 'Flow/PopupSettingElement': no such keyed asset."));
    EXPECT_TRUE(home->gameObject()->activeInHierarchy());
    home->OnClick_StartGame();  // level 1: the race starts at once
    Run(1.0);
    EXPECT_EQ(ScreenOf<Travion::MainMenuElement>(), nullptr);
    EXPECT_TRUE(capture->Contains(engine::LogType::Error, "Invalid key 'Flow/UIInGameElement': no such keyed asset."));
}

TEST_F(HomeScreenTest, TheHintLightsItsPartsInTurnWithTheHandsFourEvents) {
    MainMenuFlowAnimation::SetEnableMainMenuShow(true);
    Open();
    auto* hint = home->gameObject()->GetComponentInChildren<menus::HoldToRideAnimation>();
    ASSERT_NE(hint, nullptr);
    // Opening the screen has already used up part of the loop. Restarting the animation and the
    // state together makes the times below count from zero.
    hint->hand->SetAnimation(hint->hand->animation());  // the cycle from its start
    hint->state = 0;
    const auto alpha = [](const engine::Ref<engine::Image>& image) { return image->color().a; };
    const auto particleShown = [hint] { return hint->onClickParticle->gameObject()->activeSelf(); };
    // Events at 0.2 (press), 0.4 (left), 1.8 (pause) and 2.0 s (right) of a four-second loop.
    Run(0.7, 0.02);
    // At 0.7 s the press and left events have passed, so the state is 2. All four have passed at
    // 2.1 s, which brings it back to 0.
    EXPECT_EQ(hint->state, 2);
    EXPECT_TRUE(particleShown());
    EXPECT_FLOAT_EQ(alpha(hint->centerImg), 1.0f);
    EXPECT_FLOAT_EQ(alpha(hint->leftImg), 1.0f);
    EXPECT_NEAR(hint->leftImg->transform()->localScale().x, 1.25f, 1e-4f);
    Run(1.4, 0.02);  // 2.1 s
    EXPECT_EQ(hint->state, 0);
    EXPECT_NEAR(hint->leftImg->transform()->localScale().x, 1.0f, 1e-4f);
    // Half transparent is the resting look of a part and full opacity the lit one, so the left
    // part has gone out again.
    EXPECT_FLOAT_EQ(alpha(hint->leftImg), 0.5f);
    Run(0.2, 0.02);  // 2.3 s
    // The right image is mirrored by a resting scale of -1, so its enlarged size is -1.25 where
    // the left one has 1.25.
    EXPECT_NEAR(hint->rightImg->transform()->localScale().x, -1.25f, 1e-4f);
    Run(1.3, 0.02);  // 3.6 s
    EXPECT_FALSE(particleShown());
    EXPECT_NEAR(hint->rightImg->transform()->localScale().y, -1.0f, 1e-4f);
    Run(0.2, 0.02);  // 3.8 s
    EXPECT_FLOAT_EQ(alpha(hint->centerImg), 0.5f);
}

}  // namespace
