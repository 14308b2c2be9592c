/*
 * Drives the nitro tournament's screens and the challenge chooser inside the running game. The
 * fixture walks the game into the race scene, releases the home screen and puts a counting
 * director over the scene's own cars. A test then writes the saved record, the player level or the
 * mode first, opens a screen with a payload, finds it by type, presses its handlers and steps
 * simulated time. The outcome is read from that same record, the wallet, the static current mode,
 * the scripted adverts and the director's two counters. State set after a screen has opened comes
 * too late for what the screen decides on opening.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "app/support/GameFixture.h"
#include "core/GameUtilities/Clock.h"
#include "core/Localization/LocalizedTextComponent.h"
#include "core/Seams/RewardedAdsHook.h"
#include "core/UISelectable/UIButton.h"
#include "core/support/ScriptedRewardedAds.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "flow/ElementScripts/NitroLevelCompletedElement.h"
#include "flow/ElementScripts/MainMenuElement.h"
#include "flow/ElementScripts/NitroMainMenuElement.h"
#include "flow/ElementScripts/PopupChallengeElement.h"
#include "flow/ElementScripts/PopupLoseNitroChallengeElement.h"
#include "flow/ElementScripts/PopupRemoveAdsElement.h"
#include "flow/Runtime/GameCommand.h"
#include "menus/Home/MainMenuManager.h"
#include "race/Actors/CarActor.h"
#include "race/Actors/CarActorManager.h"
#include "race/Chooser/PopupChallengeManager.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/NitroScreens/ChallengeLevelCompletedManager.h"
#include "race/NitroScreens/NitroMainMenuManager.h"
#include "race/NitroScreens/PopupLoseNitroManager.h"
#include "race/NitroScreens/PopupTutorialNitroChallengeManager.h"
#include "race/Player/PlayerCarController.h"
#include "race/Progress/GameProgressManager.h"
#include "race/Seams/MainMenuReFocus.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/StreetRacing/StreetRacingDataSO.h"

namespace {

using engine::GameObject;
using race::GamePlayMode;
using race::GamePlayModeManagerSO;

// What a localised text of a template shows.
std::string Shown(const engine::Ref<engine::LocalizeStringEvent>& text) {
    // The cast is unchecked, so this holds only for text events that are LocalizedTextComponent
    // objects, and the reference must not be null.
    return static_cast<core::LocalizedTextComponent*>(text.Get())->Target()->text();
}

// A director whose end-of-race chain and level reset only count their calls; a reset takes the fade overlay
// down again, as the level load does.
class CountingDirector : public race::GamePlayManager {
public:
    void HandleCompleted() override { ++completed; }
    void ResetLevel() override {
        ++resets;
        Travion::GameCommand::LoadingOff(2);
    }
    // The two counters tell the outcomes apart: a finished race raises completed, a switch of mode
    // that rebuilds the level raises resets. Tests that loop set them back to zero themselves.
    int completed = 0;
    int resets = 0;
};

// The game run on the platform fakes into the race scene, with a counting director over the scene's cars
// and a tournament of seven named bots.
class NitroScreensTest : public GameFixture {
protected:
    // Being found is not enough, the component must also be active and enabled. SetUp waits for
    // this to turn true and then, after the release, to turn false.
    static bool HomeScreenShown() {
        const menus::MainMenuManager* home = GameObject::FindObjectOfType<menus::MainMenuManager>();
        return home && home->isActiveAndEnabled();
    }
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_EQ(StartIntoRaceScene(), app::kRaceScene);
        Frames(5);
        // These screens are tested on their own: the home screen's popup chain stays out of the way.
        for (int i = 0; i < 1000 && !HomeScreenShown(); ++i) Frame();
        // The wait above gives up after 1000 frames, so a home screen that does not come fails the
        // test here instead of hanging it.
        ASSERT_TRUE(HomeScreenShown());
        // The release takes frames to work through, so the loop below waits until the home screen
        // has gone before a test opens its own screen.
        Travion::GameCommand::Release<Travion::MainMenuElement>().Build();
        for (int i = 0; i < 1000 && HomeScreenShown(); ++i) Frame();
        ASSERT_FALSE(HomeScreenShown());
        // Looked up before the counting director exists. That one is a GamePlayManager too, so a
        // later search by type could not be relied on to return the scene's own.
        scene = GameObject::FindObjectOfType<race::GamePlayManager>();
        ASSERT_NE(scene, nullptr);
        GameObject* holder = GameObject::Create("CountingDirector");
        // The holder is switched off before the component is added and is not switched on again
        // here, so the counting director does its work through direct calls from the screens and
        // tests.
        holder->SetActive(false);
        director = holder->AddComponent<CountingDirector>();
        // The director borrows the scene's objects instead of making its own. Ranks written
        // through it land on the real cars, and a progress event raised through it is the scene's
        // event.
        director->playerCar = scene->playerCar;
        director->m_CarActorManager = scene->m_CarActorManager;
        director->progressManager = scene->progressManager;
        ASSERT_TRUE(director->playerCar && director->TotalCar());
        gamePlay = engine::AssetDatabase::FindFirst<state::GamePlayDataSO>();
        finance = engine::AssetDatabase::FindFirst<state::FinanceDataSO>();
        modes = engine::AssetDatabase::FindFirst<GamePlayModeManagerSO>();
        ASSERT_TRUE(gamePlay && gamePlay->BoostNitro() && finance && modes);
        // Seven bots and the player fill the eight places of the first heat. Entry i holds the
        // name "Bot" plus i + 1, so entry 0 is Bot1 and entry 6 is Bot7.
        std::vector<state::BotInfo2> bots;
        for (int i = 1; i <= 7; ++i) bots.push_back({"Bot" + std::to_string(i), "fr"});
        Nitro().SetCurrentInfo(bots);
        // True means the tutorial has been seen already, which keeps its popup from opening over
        // the screens. The challenge screen test sets it back to false.
        Nitro().SetShowTutorial(true);
        // The hook is given the address of a fixture member, so TearDown has to take it out again
        // before the fixture is destroyed.
        core::RewardedAdsHook::Install(&ads);
    }
    void TearDown() override {
        core::RewardedAdsHook::Uninstall(&ads);
        // The current mode is read through a static call, so a nitro or street racing mode left on
        // could carry over into the next test.
        modes->ChangeToDefaultMode();
        GameFixture::TearDown();
    }

    // Dereferences without a check: SetUp has asserted that the record exists. The reference is to
    // the live record, so a setter called on it changes what the screens read.
    state::BoostNitroGamePlayData& Nitro() const { return *gamePlay->BoostNitro(); }
    // Index 0 is the player's car and the computer cars follow from 1. The index is not checked
    // against the number of actors.
    race::CarActor* Actor(size_t index) const { return director->TotalCar()->carActors[index].Get(); }
    int32_t Cash() const { return finance->GetFinanceElement(state::FinanceType::Cash)->Value().Value(); }
    static void Seconds(double seconds) {
        // Steps frames of 20 ms until the sum reaches the time asked for, so 2.0 seconds take
        // about 100 frames. Rounding in the sum can add one more.
        for (double t = 0.0; t < seconds; t += 0.02) Frame(0.02);
    }
    template <class T>
    static T* Screen() {
        // Gives null when no such screen is found, which the tests use as the sign that a screen
        // has closed. A pointer from an earlier call must not be used after that.
        return GameObject::FindObjectOfType<T>();
    }
    // The player and the other cars finished the heat in the ranks given, player first.
    void Ranks(const std::vector<int32_t>& ranks) {
        // The race time is derived from the rank, so times and ranks agree: rank 2 gets 62
        // seconds. Cars beyond the end of the list keep the rank and time they had.
        for (size_t i = 0; i < ranks.size(); ++i) {
            Actor(i)->rank = ranks[i];
            Actor(i)->TimeRace = 60.0f + static_cast<float>(ranks[i]);
        }
    }
    template <class Element>
    void Open(std::any payload) {
        // The payload travels as std::any, which remembers the exact type put in. The caller must
        // therefore pass the very type the element reads, and the ten frames give the screen time
        // to come up.
        Travion::GameCommand::Add<Element>().ActiveData(std::move(payload)).Build();
        Frames(10);
    }
    // The heat and the ranks are written before the screen opens, because the screen settles the
    // result as it comes up. Returns null if no result screen appeared.
    race::ChallengeLevelCompletedManager* OpenResult(int32_t heat, int32_t rank) {
        Nitro().SetCurrentIndex(heat);
        std::vector<int32_t> ranks{rank};
        // The first heat has eight cars, the final four. The player's rank goes first and the
        // remaining ranks follow in rising order, so heat 1 with rank 2 gives 2, 1, 3, 4.
        for (int32_t r = 1, cars = heat == 0 ? 8 : 4; r <= cars; ++r)
            if (r != rank) ranks.push_back(r);
        Ranks(ranks);
        // The cast matters: without it the std::any would hold a CountingDirector pointer, and a
        // read as a GamePlayManager pointer would not match it.
        Open<Travion::NitroLevelCompletedElement>(static_cast<race::GamePlayManager*>(director));
        return Screen<race::ChallengeLevelCompletedManager>();
    }

    race::GamePlayManager* scene = nullptr;
    CountingDirector* director = nullptr;
    state::GamePlayDataSO* gamePlay = nullptr;
    state::FinanceDataSO* finance = nullptr;
    GamePlayModeManagerSO* modes = nullptr;
    // The grant flag decides how an advert ends, and placements records the names asked for, the
    // latest at the back.
    ScriptedRewardedAds ads;
};

// ---------------------------------------------------------------------- heat results

struct HeatCase {
    // Becomes the suffix of the test's name, so it must be unique in the list and made of letters
    // and digits.
    const char* name;
    // 0 is the first heat with eight cars, 1 the final with four.
    int32_t heat;
    int32_t rank;
    bool restarted;      // a continue was used in this tournament
    int32_t cash;        // paid in every case
    int32_t nextIndex;   // the saved heat afterwards
    int32_t nextLevel;   // the saved tournament level afterwards
    bool losePopup;      // the release opens the lose popup instead of the chain
    bool defaultMode;    // the mode went back to the level races
};

class NitroHeatResultTest : public NitroScreensTest, public testing::WithParamInterface<HeatCase> {};

// The test has two stages. The record must have moved on as soon as the screen is up, while the
// cash, the closing and the follow-up are checked after six more seconds. A player who leaves the
// screen early therefore cannot lose the saved outcome.
TEST_P(NitroHeatResultTest, PaysMovesTheRecordOnAndClosesByOutcome) {
    const HeatCase& c = GetParam();
    // Capturing starts before the screen opens, so errors and warnings from its opening are judged
    // by the loop at the end as well.
    engine::ScopedLogCapture log;
    modes->ChangeToMode(GamePlayMode::NitroBoost);
    // Must be set before the result opens: the same knocked-out player gets the lose popup when
    // this is false and goes straight back to the level races when it is true.
    Nitro().SetIsRestart(c.restarted);
    Nitro().SetIsPlaying(true);
    const int32_t before = Cash();
    race::ChallengeLevelCompletedManager* screen = OpenResult(c.heat, c.rank);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Nitro().CurrentIndex(), c.nextIndex);
    EXPECT_EQ(Nitro().CurrentLevel(), c.nextLevel);
    EXPECT_FALSE(Nitro().IsPlaying());
    // The rank text is static and is set for winners too, even though the lose popup does not open
    // for them.
    EXPECT_EQ(race::PopupLoseNitroManager::Rank(), std::to_string(c.rank));
    EXPECT_EQ(Shown(screen->m_RewardText), "+" + std::to_string(c.cash));

    // Two seconds are enough for the stamps to appear while the screen is still open. The rows are
    // read now because four seconds later they are gone.
    Seconds(2.0);
    for (const engine::Ref<race::ChallengeLevelCompletedItem>& row : screen->m_RankItem)
        EXPECT_EQ(row->m_Out->gameObject()->activeSelf(), row->currentRank > 4) << "ranks 5 to 8 are stamped";
    Seconds(4.0);
    EXPECT_EQ(Cash(), before + c.cash);
    EXPECT_EQ(Screen<race::ChallengeLevelCompletedManager>(), nullptr) << "closed by itself";
    // The chain and the lose popup exclude each other at this point: while the popup waits for the
    // player's answer, the end of the race is held back.
    EXPECT_EQ(director->completed, c.losePopup ? 0 : 1);
    EXPECT_EQ(Screen<race::PopupLoseNitroManager>() != nullptr, c.losePopup);
    EXPECT_EQ(GamePlayModeManagerSO::currentMode() == GamePlayMode::Normal, c.defaultMode);
    // The exempted message is compared as a whole, so an error or warning that differs from it in
    // a single character still fails the case.
    for (const engine::LogEntry& entry : log->Entries()) {
        if (entry.message == "Invalid key 'Flow/MainMenuElement': no such keyed asset.") continue;  // no home screen
        EXPECT_NE(entry.type, engine::LogType::Error) << entry.message;
        EXPECT_NE(entry.type, engine::LogType::Warning) << entry.message;
    }
}

// Ranks 4 and 5 sit on either side of the first heat's cut: rank 4 moves the saved heat from 0 to
// 1, rank 5 stays at 0 and gets the popup. In that case the mode stays nitro, since the player may
// still continue; after a used continue it goes back at once. In the final even the fourth of four
// wins, which puts the heat back to 0 and raises the level from 0 to 1.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, NitroHeatResultTest,
    testing::Values(HeatCase{"FourthGoesOn", 0, 4, false, 120, 1, 0, false, false},
                    HeatCase{"FifthIsOut", 0, 5, false, 100, 0, 0, true, false},
                    HeatCase{"OutAgainAfterAContinue", 0, 8, true, 100, 0, 0, false, true},
                    HeatCase{"FinalFourthWins", 1, 4, false, 220, 0, 1, false, true},
                    HeatCase{"FinalWinnerAfterAContinue", 1, 1, true, 500, 0, 1, false, true}),
    [](const testing::TestParamInfo<HeatCase>& info) { return std::string(info.param.name); });

// Opens the final with the ranks 2, 1, 3, 4. Rows 0 to 3 stand for the cars of this heat, and rows
// 4 to 7 are filled with the four who did not reach it.
TEST_F(NitroScreensTest, TheResultRowsShowTheHeatAndTheFinalStampsTheFirstHeatsLosers) {
    race::ChallengeLevelCompletedManager* screen = OpenResult(1, 2);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->m_RankItem.size(), 8u);
    race::ChallengeLevelCompletedItem* player = screen->m_RankItem[0].Get();
    EXPECT_EQ(player->currentRank, 2);
    // Rank 2 was given a race time of 60 + 2 = 62 seconds, which reads as one minute and two
    // seconds.
    EXPECT_EQ(player->m_Time->text(), "01:02");
    // The position table counts from 0 and ranks from 1, so rank 2 takes entry 1.
    EXPECT_FLOAT_EQ(player->m_Rect->anchoredPosition().y, screen->m_PlayerRankPos[1]);
    EXPECT_TRUE(player->m_RankImage->enabled()) << "a medal for the first three";
    EXPECT_EQ(player->m_TextRank->text(), "");
    // Row 3 holds rank 4, the first place without a medal. The number takes the medal's place,
    // while the player's row above has the medal and an empty number.
    EXPECT_FALSE(screen->m_RankItem[3]->m_RankImage->enabled());
    EXPECT_EQ(screen->m_RankItem[3]->m_TextRank->text(), "4");
    for (size_t k = 1; k < 4; ++k) {
        const race::ChallengeLevelCompletedItem* row = screen->m_RankItem[k].Get();
        EXPECT_EQ(row->target->text(), "Bot" + std::to_string(k));
        EXPECT_EQ(row->currentRank, Actor(k)->rank);
        EXPECT_FALSE(row->m_Out->gameObject()->activeSelf());
    }
    // These rows have no car in the final, so their rank comes from the row: row 4 is rank 5 and
    // row 7 is rank 8. The time is hidden through its parent object, as they drove no time in this
    // heat.
    for (size_t k = 4; k < 8; ++k) {
        const race::ChallengeLevelCompletedItem* row = screen->m_RankItem[k].Get();
        EXPECT_EQ(row->target->text(), "Bot" + std::to_string(k)) << "entries 3 to 6 of the heat's bots";
        EXPECT_EQ(row->currentRank, static_cast<int32_t>(k) + 1);
        // The stamp is already on right after opening, with no further wait for it.
        EXPECT_TRUE(row->m_Out->gameObject()->activeSelf());
        EXPECT_TRUE(row->m_Shield->activeSelf());
        EXPECT_FALSE(row->m_Time->transform()->parent()->gameObject()->activeSelf());
    }
}

TEST_F(NitroScreensTest, TheSecondTapAfterTheShowClosesTheResultAtOnce) {
    race::ChallengeLevelCompletedManager* screen = OpenResult(0, 2);
    ASSERT_NE(screen, nullptr);
    Seconds(0.4);  // the show motion
    // The same screen pointer is used for both taps. That holds because the first one leaves the
    // screen open, as the check between them proves.
    screen->OnClick_TapToContinue();
    Frames(5);
    ASSERT_NE(Screen<race::ChallengeLevelCompletedManager>(), nullptr) << "one tap only counts";
    screen->OnClick_TapToContinue();
    Frames(30);
    EXPECT_EQ(Screen<race::ChallengeLevelCompletedManager>(), nullptr);
    // An early close still runs the end-of-race chain, and runs it once. Rank 2 in the first heat
    // goes on, so no lose popup comes in between.
    EXPECT_EQ(director->completed, 1);
}

// ---------------------------------------------------------------------- lose popup

TEST_F(NitroScreensTest, AContinueInRaceRestoresTheHeatAndItsBotsOnceAndKeepsTheNitroMode) {
    modes->ChangeToMode(GamePlayMode::NitroBoost);
    gamePlay->Data()->SetLevel(8);
    // A copy, not a reference: the loss changes the record, and the list has to be compared after
    // the continue has restored it.
    const std::vector<state::BotInfo2> bots = *Nitro().CurrentInfo();
    ASSERT_NE(OpenResult(0, 6), nullptr);
    // Lets the result screen close by itself, which is what opens the lose popup for rank 6.
    Seconds(6.0);
    race::PopupLoseNitroManager* popup = Screen<race::PopupLoseNitroManager>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsOutGame());
    EXPECT_EQ(Shown(popup->m_LoseProgressTitle), "Beginner");
    EXPECT_EQ(Shown(popup->m_LoseContentTitle), "You were knocked out of the Beginner tournament.");
    // The loss is written to the record before the player has answered. The display level stands
    // at 1 here, and the continue below has to bring it back to 0.
    ASSERT_EQ(Nitro().DisplayLevel(), 1);

    // A refused advert must change nothing: the popup is still the same object and the continue is
    // not marked as used.
    ads.grant = false;
    popup->AdsPlayOn();
    Frames(10);
    EXPECT_EQ(Screen<race::PopupLoseNitroManager>(), popup) << "a refused advert leaves the popup open";
    EXPECT_FALSE(Nitro().IsRestart());

    // The call returns a reference to a counter, so it is cleared here to make the exact count of
    // 1 below meaningful.
    race::MainMenuIgnoreReFocus() = 0;
    ads.grant = true;
    // No frame runs between the two presses, so the popup still exists for the second. That one
    // must have no effect: the refocus counter stays at 1 and the chain runs once.
    popup->AdsPlayOn();
    popup->AdsPlayOn();  // a second press before the popup has gone
    EXPECT_EQ(race::MainMenuIgnoreReFocus(), 1) << "the home screen's next refocus skips its chain";
    Frames(10);
    EXPECT_EQ(ads.placements.back(), "save_nitro_challenge");
    EXPECT_EQ(Screen<race::PopupLoseNitroManager>(), nullptr);
    EXPECT_TRUE(Nitro().IsRestart());
    EXPECT_EQ(Nitro().CurrentIndex(), 0);
    EXPECT_EQ(Nitro().DisplayLevel(), 0);
    // Zero means that no cool-down is running, so the restored heat can be raced right away.
    EXPECT_EQ(Nitro().TimeUnlock(), 0);
    ASSERT_TRUE(Nitro().CurrentInfo().has_value());
    // Entry 6 is the last of the seven, so finding its old name there shows that the list came
    // back at its full length.
    EXPECT_EQ((*Nitro().CurrentInfo())[6].name, bots[6].name);
    EXPECT_EQ(GamePlayModeManagerSO::currentMode(), GamePlayMode::NitroBoost);
    // The chain that was held back while the popup was open runs now, after the answer.
    EXPECT_EQ(director->completed, 1);
}

// The opposite answer to the same popup. It closes without an advert, the chain still runs once,
// and the mode falls back because the tournament is over for now.
TEST_F(NitroScreensTest, GivingUpInRaceReturnsToTheLevelRaces) {
    modes->ChangeToMode(GamePlayMode::NitroBoost);
    gamePlay->Data()->SetLevel(8);
    ASSERT_NE(OpenResult(0, 5), nullptr);
    Seconds(6.0);
    race::PopupLoseNitroManager* popup = Screen<race::PopupLoseNitroManager>();
    ASSERT_NE(popup, nullptr);
    popup->ClearLevel();
    Frames(10);
    EXPECT_EQ(Screen<race::PopupLoseNitroManager>(), nullptr);
    EXPECT_EQ(GamePlayModeManagerSO::currentMode(), GamePlayMode::Normal) << "the cool-down runs";
    EXPECT_EQ(director->completed, 1);
}

// Both answers run on one fixture, so the record and the counters are written anew in each pass.
// The bot list is not, which is why the pass that drops it comes last.
TEST_F(NitroScreensTest, OutOfRaceAContinueReloadsTheFirstHeatInNitroAndGivingUpEndsTheRun) {
    for (const bool proceed : {true, false}) {
        Nitro().SetCurrentIndex(0);
        Nitro().SetIsPlaying(true);
        Nitro().SetIsRestart(false);
        Nitro().SetDisplayLevel(0);
        director->resets = 0;
        director->completed = 0;
        // The popup is opened directly with its own data, not by way of a result screen, and takes
        // this as being out of race.
        Open<Travion::PopupLoseNitroChallengeElement>(
            race::PopupLoseNitroData{director, 1, std::nullopt});
        race::PopupLoseNitroManager* popup = Screen<race::PopupLoseNitroManager>();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->IsOutGame());
        if (proceed) {
            popup->AdsPlayOn();
        } else {
            popup->ClearLevel();
        }
        // Long enough for the popup to close, the fade overlay to come up and the reset behind it
        // to run; the director's reset then takes the overlay down.
        Seconds(2.0);
        EXPECT_EQ(Screen<race::PopupLoseNitroManager>(), nullptr) << proceed;
        EXPECT_EQ(director->completed, 0) << "no end-of-race chain out of race";
        if (proceed) {
            EXPECT_TRUE(Nitro().IsRestart());
            EXPECT_EQ(GamePlayModeManagerSO::currentMode(), GamePlayMode::NitroBoost);
            EXPECT_EQ(director->resets, 1) << "behind the fade overlay";
            // Puts the mode back so that the second pass starts from the level races, as the first
            // one did.
            modes->ChangeToDefaultMode();
        } else {
            EXPECT_FALSE(Nitro().IsPlaying());
            EXPECT_FALSE(Nitro().CurrentInfo().has_value());
            // Giving up moves the display level from 0 to 1 and sets a time for the cool-down, the
            // two values that a continue leaves at 0.
            EXPECT_EQ(Nitro().DisplayLevel(), 1);
            EXPECT_NE(Nitro().TimeUnlock(), 0);
            EXPECT_EQ(GamePlayModeManagerSO::currentMode(), GamePlayMode::Normal);
            EXPECT_EQ(director->resets, 0);
        }
    }
}

// ---------------------------------------------------------------------- challenge screen

TEST_F(NitroScreensTest, TheChallengeScreenShowsTheHeatOffersTheTutorialOnceAndOpensTheChooser) {
    modes->ChangeToMode(GamePlayMode::NitroBoost);
    // Undoes what SetUp set, so that the tutorial counts as not yet seen and is offered on this
    // first opening.
    Nitro().SetShowTutorial(false);
    Nitro().SetCurrentIndex(1);
    // A static flag, raised by hand here. The screen must lower it again while opening, so it is
    // checked further down.
    Travion::PopupRemoveAdsElement::SetIsShowInMainMenu(true);
    Open<Travion::NitroMainMenuElement>(static_cast<race::GamePlayManager*>(director));
    // Ten frames more than Open gives, as the tutorial and the shield come after the panel has
    // shown.
    Frames(10);
    race::NitroMainMenuManager* screen = Screen<race::NitroMainMenuManager>();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->m_AIProgress.size(), 7u);
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(screen->m_AIProgress[i]->gameObject()->activeSelf(), i < 3) << "three computer cars in the final";
    // The children do not follow the heat's number: heat index 1 shows child 0 and hides child 1.
    EXPECT_TRUE(screen->m_CurrentStep->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(screen->m_CurrentStep->GetChild(1)->gameObject()->activeSelf());
    EXPECT_EQ(Shown(screen->m_CurrentNitroRank), "Beginner");
    EXPECT_TRUE(screen->m_Shield->activeSelf()) << "on once the panel has shown";
    EXPECT_FALSE(Travion::PopupRemoveAdsElement::IsShowInMainMenu()) << "the offer was taken";
    ASSERT_NE(Screen<race::PopupTutorialNitroChallengeManager>(), nullptr);
    EXPECT_TRUE(Nitro().ShowTutorial());

    // The event belongs to the scene's progress manager, which the screen reaches through the
    // director. One raise at half the distance must move both the player's marker and the fill.
    director->progressManager->onProgressUpdate.Raise(0.5f);
    EXPECT_FLOAT_EQ(screen->m_PlayerProgress->anchoredPosition().x, 235.0f);
    EXPECT_FLOAT_EQ(screen->m_ImageProgress->fillAmount(), 0.5f);

    screen->OnKeyBack();
    Frames(10);
    EXPECT_NE(Screen<race::PopupChallengeManager>(), nullptr);

    // The tutorial, the chooser and the screen itself are released before the second opening. A
    // tutorial left over from the first would be found again and spoil the last check.
    Screen<race::PopupTutorialNitroChallengeManager>()->ReleaseCanvas();
    Screen<race::PopupChallengeManager>()->ReleaseCanvas();
    Travion::GameCommand::Release<Travion::NitroMainMenuElement>().Build();
    Frames(20);
    ASSERT_EQ(Screen<race::PopupTutorialNitroChallengeManager>(), nullptr);
    Open<Travion::NitroMainMenuElement>(static_cast<race::GamePlayManager*>(director));
    Frames(10);
    ASSERT_NE(Screen<race::NitroMainMenuManager>(), nullptr);
    EXPECT_EQ(Screen<race::PopupTutorialNitroChallengeManager>(), nullptr) << "the tutorial shows once";
}

// ---------------------------------------------------------------------- challenge chooser

TEST_F(NitroScreensTest, TheNitroCardTellsWhyItIsClosedAndCountsTheCoolDownDown) {
    struct Case {
        // The level needed depends on the display level: 8 when that is 0 and 12 when it is 1.
        int32_t playerLevel;
        int32_t displayLevel;
        // With 99 stored the card says that more is coming, although the player's level would open
        // it.
        int32_t storedLevel;
        bool coolingDown;
        std::string content;  // empty: the card is open
    };
    // Each closed case differs from an open one in a single point: level 7 is one short of 8,
    // level 11 one short of 12, and the last has level 12 but a running cool-down.
    const std::vector<Case> cases = {
        {7, 0, 0, false, "Unlocks at level 8"}, {11, 1, 0, false, "Unlocks at level 12"},
        {8, 0, 99, false, "Coming soon"},       {8, 0, 0, false, ""},
        {12, 1, 0, true, "Starts in 04:59"}};  // the cool-down's first tick comes at once
    for (const Case& c : cases) {
        gamePlay->Data()->SetLevel(c.playerLevel);
        Nitro().SetDisplayLevel(c.displayLevel);
        Nitro().SetCurrentLevel(c.storedLevel);
        // The stored ticks mark when the cool-down began, not when it ends. Starting it now leaves
        // five minutes, and zero means there is none.
        Nitro().SetTimeUnlock(c.coolingDown ? core::Clock::UtcNow().Ticks() : 0);
        Open<Travion::PopupChallengeElement>(static_cast<race::GamePlayManager*>(director));
        race::PopupChallengeManager* popup = Screen<race::PopupChallengeManager>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->m_ButtonRaceNow->interactable(), c.content.empty()) << c.playerLevel;
        EXPECT_EQ(popup->m_NitroContent->gameObject()->activeSelf(), !c.content.empty());
        // The card shows one of two texts: the reason while it is closed, the tournament's rank
        // name once it is open.
        EXPECT_EQ(Shown(c.content.empty() ? popup->m_CurrentNitroRank : popup->m_NitroContent),
                  c.content.empty() ? "Beginner" : c.content)
            << c.playerLevel;
        if (c.coolingDown) {
            // Of 300 seconds about 200 are left, which is 3 minutes 20. Only the first 13
            // characters are compared, up to the minutes, so a second more or less does not
            // matter.
            Seconds(100.0);
            EXPECT_EQ(Shown(popup->m_NitroContent).substr(0, 13), "Starts in 03:");
            // Now 299 seconds have passed and the button must still be closed. The ten seconds
            // after that carry the total to 309, past the 300.
            Seconds(199.0);
            EXPECT_FALSE(popup->m_ButtonRaceNow->interactable());
            Seconds(10.0);
            EXPECT_TRUE(popup->m_ButtonRaceNow->interactable()) << "a second after the count ran out";
            EXPECT_EQ(Shown(popup->m_CurrentNitroRank), "Beginner");
        }
        // The popup is gone before the next case opens its own, so the search by type cannot
        // return the old one.
        popup->ReleaseCanvas();
        Frames(20);
    }
}

TEST_F(NitroScreensTest, TheStreetCardWaitsForMidnightAfterAWinAndOffersAPlayAgainAfterALoss) {
    auto* street = engine::AssetDatabase::FindFirst<state::StreetRacingDataSO>();
    ASSERT_TRUE(street && street->Data());
    // Levels 9 and 10 lie on either side of the unlock. At 9 the button is shown but cannot be
    // pressed, and the text names the level instead of the city.
    for (const auto& [level, content] : {std::pair{9, "Unlocks at level 10"}, std::pair{10, "New York City"}}) {
        gamePlay->Data()->SetLevel(level);
        Open<Travion::PopupChallengeElement>(static_cast<race::GamePlayManager*>(director));
        race::PopupChallengeManager* popup = Screen<race::PopupChallengeManager>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Shown(popup->_streetRacingContent), content);
        EXPECT_TRUE(popup->_btnStreetRacing->gameObject()->activeSelf());
        EXPECT_EQ(popup->_btnStreetRacing->interactable(), level >= 10);
        popup->ReleaseCanvas();
        Frames(20);
    }
    // A set time of day makes the countdown predictable: from 16:54:50 to midnight are 7 hours, 5
    // minutes and 10 seconds, and the card shows one second less.
    const engine::DateTime utc = *engine::DateTime::FromFields(2026, 3, 1, 16, 54, 50, engine::DateTimeKind::Utc);
    core::Clock::Install(std::make_unique<core::SystemClock>(utc, utc.AddSeconds(0.5),
                                                             engine::Time::realtimeSinceStartupAsDouble()));
    // Level 12 is above the unlock at 10, so the card can be closed only because today's race has
    // been run.
    gamePlay->Data()->SetLevel(12);
    street->StartRace();  // today's race won: the next one opens at midnight
    for (const bool lost : {false, true}) {
        // The flag is changed on the live data between the openings, since the popup chooses
        // between the waiting button and the play-again button when it opens.
        street->Data()->IsLost = lost;
        Open<Travion::PopupChallengeElement>(static_cast<race::GamePlayManager*>(director));
        race::PopupChallengeManager* popup = Screen<race::PopupChallengeManager>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->_btnStreetRacing->gameObject()->activeSelf(), !lost);
        EXPECT_FALSE(popup->_btnStreetRacing->interactable());
        EXPECT_EQ(popup->playAgainButton->gameObject()->activeSelf(), lost);
        if (!lost) {
            EXPECT_EQ(Shown(popup->_streetRacingContent), "Starts in 7:05:09");
        }
        if (lost) {
            popup->OnClick_PlayAgainButton();
            // The retry is paid for with a rewarded advert; after one second the mode has changed,
            // the level was reset and the popup has closed.
            Seconds(1.0);
            EXPECT_EQ(ads.placements.back(), "street_racing_play_again");
            EXPECT_EQ(GamePlayModeManagerSO::currentMode(), GamePlayMode::StreetRacing);
            EXPECT_EQ(director->resets, 1);
            EXPECT_EQ(Screen<race::PopupChallengeManager>(), nullptr);
            // The popup has closed itself by now, so the pointer must not be used for the release
            // below.
            continue;
        }
        popup->ReleaseCanvas();
        Frames(20);
    }
}

TEST_F(NitroScreensTest, ChoosingSwitchesTheModeBehindTheOverlayAndTheCurrentModeOnlyCloses) {
    // Level 8 is enough to open the nitro card, and the fixture starts in the level races, so
    // going home first means choosing the current mode.
    gamePlay->Data()->SetLevel(8);
    Open<Travion::PopupChallengeElement>(static_cast<race::GamePlayManager*>(director));
    race::PopupChallengeManager* popup = Screen<race::PopupChallengeManager>();
    ASSERT_NE(popup, nullptr);
    popup->OnClick_BackHome();
    Frames(20);
    EXPECT_EQ(Screen<race::PopupChallengeManager>(), nullptr) << "already in the level races";
    EXPECT_EQ(director->resets, 0);

    Open<Travion::PopupChallengeElement>(static_cast<race::GamePlayManager*>(director));
    popup = Screen<race::PopupChallengeManager>();
    // Cleared so that the count after the press belongs to this press alone.
    race::MainMenuIgnoreReFocus() = 0;
    popup->OnClick_PlayNitroChallenge();
    // No frame has run since the press: the refocus counter and the mode change inside the
    // handler, while the reset waits for the overlay.
    EXPECT_EQ(race::MainMenuIgnoreReFocus(), 1);
    EXPECT_EQ(GamePlayModeManagerSO::currentMode(), GamePlayMode::NitroBoost);
    EXPECT_EQ(director->resets, 0) << "the level is rebuilt once the overlay is up";
    Seconds(2.0);
    EXPECT_EQ(director->resets, 1);
    EXPECT_EQ(Screen<race::PopupChallengeManager>(), nullptr);

    Open<Travion::PopupChallengeElement>(static_cast<race::GamePlayManager*>(director));
    // Fetched anew, because the popup from the previous opening has been closed.
    popup = Screen<race::PopupChallengeManager>();
    popup->OnClick_PlayNitroChallenge();
    Frames(20);
    EXPECT_EQ(Screen<race::PopupChallengeManager>(), nullptr) << "the current mode only closes it";
    EXPECT_EQ(director->resets, 1);

    Open<Travion::PopupChallengeElement>(static_cast<race::GamePlayManager*>(director));
    Screen<race::PopupChallengeManager>()->OnClick_BackHome();
    Seconds(2.0);
    EXPECT_EQ(GamePlayModeManagerSO::currentMode(), GamePlayMode::Normal);
    // The total over four openings: the two real changes of mode reset the level once each, the
    // two choices of the current mode did not.
    EXPECT_EQ(director->resets, 2);
}

}  // namespace
