/*
 * Presses the buttons of the nitro challenge screen and its tutorial popup and checks what they
 * change: the racing state, the lap text, the player's car, the menu's open flag and the
 * tournament record. The fixture wires the screen to the rig's data before activating it with the
 * director, and puts a recording popup behind the global no-internet hook. Tests prepare the
 * tournament record through Tournament, call a handler and read the result straight away, without
 * stepping frames.
 */
#include <gtest/gtest.h>

#include <any>

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "platform/reachability/FakeReachability.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/NitroScreens/NitroMainMenuManager.h"
#include "race/NitroScreens/PopupTutorialNitroChallengeManager.h"
#include "race/Seams/MainMenuReFocus.h"
#include "race/Player/PlayerCarController.h"
#include "race/Seams/NoInternetPopupHook.h"
#include "race/support/DirectorRig.h"
#include "services/KestrunTracking/NITRO_BOOST.h"

namespace {

using race::NitroMainMenuManager;

// Keeps the host and sprite of the latest request instead of showing anything. A null shownOn
// means that no popup was asked for.
class RecordingNoInternetPopup : public race::INoInternetPopup {
public:
    void ShowPopupNoInternet(engine::Component& host, engine::Sprite* sprite) override {
        shownOn = &host;
        shownSprite = sprite;
    }
    engine::Component* shownOn = nullptr;
    const engine::Sprite* shownSprite = nullptr;
};

// The challenge screen opened on the race director of a placed level, with the lap text hidden.
class NitroChallengeScreenTest : public DirectorRig {
protected:
    void SetUp() override {
        DirectorRig::SetUp();
        Activate();
        lap = engine::GameObject::Create("Lap");
        lap->SetActive(false);
        screen = engine::GameObject::Create("NitroScreen")->AddComponent<NitroMainMenuManager>();
        screen->m_GamePlayData = gamePlay;
        screen->_remoteData = remote;
        screen->_noInternetSprite = sprite;
        screen->m_LapHandle = lap;
        // A std::any gives its value back only for the exact type stored, so the type of director
        // has to match the one the screen casts to.
        screen->OnActiveWithData(std::any(director));
        race::NoInternetPopupHook::Install(&popup);
    }
    void TearDown() override {
        // The hook was given the address of a fixture member, so it is removed before the fixture
        // dies; a later test could otherwise reach a destroyed popup.
        race::NoInternetPopupHook::Uninstall(&popup);
        DirectorRig::TearDown();
    }
    // Dereferences both levels unchecked, which is why tests assert that the data and the record
    // exist before they call it.
    state::BoostNitroGamePlayData& Tournament() { return *gamePlay->Data()->BoostNitroGamePlayData(); }

    engine::Sprite* sprite = engine::AssetDatabase::Create<engine::Sprite>("no_internet");
    engine::GameObject* lap = nullptr;
    NitroMainMenuManager* screen = nullptr;
    RecordingNoInternetPopup popup;
};

TEST_F(NitroChallengeScreenTest, WithoutAConnectionThePlayButtonOnlyOffersToTryAgain) {
    fakes.reachability->SetReachability(platform::NetworkReachability::NotReachable);
    // The press is turned down before anything starts: the popup gets this screen as its host, and
    // the lap stays hidden as SetUp left it.
    screen->OnPlayGame();
    EXPECT_EQ(popup.shownOn, screen);
    EXPECT_EQ(popup.shownSprite, sprite);
    EXPECT_FALSE(screen->IsRacing());
    EXPECT_FALSE(lap->activeSelf());
}

TEST_F(NitroChallengeScreenTest, ThePlayButtonStartsOnceAndShowsTheLapOnlyInTheFinal) {
    ASSERT_TRUE(gamePlay->Data() && gamePlay->Data()->BoostNitroGamePlayData());
    // Index 0 is the first heat and 1 the final, the one that shows the lap.
    Tournament().SetCurrentIndex(1);
    screen->OnPlayGame();
    EXPECT_TRUE(screen->IsRacing());
    EXPECT_TRUE(lap->activeSelf());
    EXPECT_EQ(popup.shownOn, nullptr);

    // Hidden by hand so that a repeated start would be noticed: with the index still at 1 it would
    // show the lap again.
    lap->SetActive(false);
    screen->OnPlayGame();
    EXPECT_FALSE(lap->activeSelf()) << "a second press while racing is ignored";
}

TEST_F(NitroChallengeScreenTest, TheFirstHeatHidesTheLap) {
    ASSERT_TRUE(gamePlay->Data() && gamePlay->Data()->BoostNitroGamePlayData());
    // SetUp hid the lap, so it is shown first; otherwise the last check would pass without the
    // press doing anything.
    lap->SetActive(true);
    Tournament().SetCurrentIndex(0);
    screen->OnPlayGame();
    EXPECT_TRUE(screen->IsRacing());
    EXPECT_FALSE(lap->activeSelf());
}

TEST_F(NitroChallengeScreenTest, TheReplayKillsOnlyALivingCarUnderControl) {
    race::PlayerCarController* player = Player();
    player->isAlive = true;
    player->canControl = false;
    screen->OnClick_Replay();
    EXPECT_TRUE(player->isAlive) << "not yet under control";
    // Nothing but canControl differs between the two presses, so it alone decides the outcome.
    player->canControl = true;
    screen->OnClick_Replay();
    EXPECT_FALSE(player->isAlive);
}

TEST_F(NitroChallengeScreenTest, TheMenuIsOpenWhileItHasTheFocusInTheNitroMode) {
    using Kestrun::Tracking::NITRO_BOOST;
    // SetUp activated the screen before this field was set and the flag came up all the same.
    // Regaining the focus does depend on the mode, so the registry is needed from here on.
    screen->gameMode = registry;
    EXPECT_TRUE(NITRO_BOOST::isOpen()) << "opened on activation";
    screen->OnClick_Challenge();
    EXPECT_FALSE(NITRO_BOOST::isOpen()) << "the chooser covers it";
    screen->OnReFocus();
    EXPECT_FALSE(NITRO_BOOST::isOpen()) << "not in the nitro mode";
    registry->ChangeToMode(race::GamePlayMode::NitroBoost);
    screen->OnReFocus();
    EXPECT_TRUE(NITRO_BOOST::isOpen());
    screen->OnRelease(false);
    EXPECT_FALSE(NITRO_BOOST::isOpen());
}

TEST_F(NitroChallengeScreenTest, TheIntroAndTutorialViewsMarkWhatWasSeenAndRaceNowSwitchesTheMode) {
    ASSERT_TRUE(gamePlay->Data() && gamePlay->Data()->BoostNitroGamePlayData());
    using Popup = race::PopupTutorialNitroChallengeManager;
    auto* popupScreen = engine::GameObject::Create("NitroTutorial")->AddComponent<Popup>();
    popupScreen->m_Intro = engine::GameObject::Create("Intro");
    popupScreen->m_Tutorial = engine::GameObject::Create("Tutorial");
    popupScreen->m_GamePlayData = gamePlay;
    popupScreen->_modeManager = registry;
    // A value to recognise: opening the intro copies the display level into the notification
    // level.
    Tournament().SetDisplayLevel(3);

    popupScreen->OnActiveWithData(std::any(Popup::Data{director, false}));
    EXPECT_TRUE(popupScreen->m_Intro->activeSelf());
    EXPECT_FALSE(popupScreen->m_Tutorial->activeSelf());
    EXPECT_EQ(Tournament().NotificationLevel(), 3);
    EXPECT_FALSE(Tournament().ShowTutorial());

    // The same popup is activated again, so opening one view must also hide the other.
    // ShowTutorial turns true by showing the tutorial: it records that it was seen and does not
    // ask for it.
    popupScreen->OnActiveWithData(std::any(Popup::Data{director, true}));
    EXPECT_FALSE(popupScreen->m_Intro->activeSelf());
    EXPECT_TRUE(popupScreen->m_Tutorial->activeSelf());
    EXPECT_TRUE(Tournament().ShowTutorial());

    // This counter is global and reached by reference; zeroing it keeps earlier tests out of the
    // expected 1.
    race::MainMenuIgnoreReFocus() = 0;
    popupScreen->OnClick_RaceNow();
    EXPECT_EQ(race::MainMenuIgnoreReFocus(), 1);
    EXPECT_EQ(race::GamePlayModeManagerSO::currentMode(), race::GamePlayMode::NitroBoost);
}

}  // namespace
