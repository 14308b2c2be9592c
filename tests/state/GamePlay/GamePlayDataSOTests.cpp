/*
 * Exercises the play-progress asset in two layers: what loading makes of a stored season and
 * level, and what the developer dashboard's entries do to that record. The first fixture attaches
 * a level-change channel before anything is loaded, so announcements during a load would be heard
 * too. The second builds on it, starts the dashboard and loads the player, then drives entries by
 * group and id. Calls from those entries to higher layers go through installable hooks, which a
 * single recorder implements so that their order can be compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/dashboard/DevDashboardTemplate.h"
#include "dashboard/Elements/Dashboard_Button.h"
#include "dashboard/Elements/Dashboard_Input.h"
#include "dashboard/Manager/DashboardInstance.h"
#include "dashboard/View/DevDashboardView.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "flow/Seams/MainMenuUIUpdateHook.h"
#include "state/Seams/GamePlayManagerHook.h"
#include "state/Seams/GamePlayViewHook.h"
#include "state/Seams/LevelDifficultyHook.h"
#include "state/Seams/MainMenuManagerHook.h"
#include "state/Seams/RaceActorsHook.h"
#include "state/support/GarageFixture.h"

namespace {

class GamePlayDataSOTest : public GarageFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because it provides the asset that receives the channel
        // below.
        GarageFixture::SetUp();
        channel = engine::AssetDatabase::Create<core::StringEventChannelSO>("LevelChange");
        channel->OnEventRaised.Add([this](const std::string& level) { announced.push_back(level); });
        gamePlay->m_LevelChangeChannel = channel;
    }
    // Dereferences the record and its season, so it may be used only after a load.
    const state::BattlePassData& season() const { return *gamePlay->Data()->BattlePassData(); }

    core::StringEventChannelSO* channel = nullptr;
    std::vector<std::string> announced;  // what the level-change channel heard
};

TEST_F(GamePlayDataSOTest, ANewPlayersSeasonEndsAtMidnightUtcThirtyDaysAfterTheFirstDay) {
    // One second before midnight shows that the time of day is dropped: thirty days later is 13
    // April 23:59:59, but the season ends at 13 April 00:00:00.
    SetUtc(Utc(2025, 3, 14, 23, 59, 59));
    Load();
    EXPECT_EQ(season().timeEndBattlePass, 20250413000000);
    EXPECT_FALSE(season().buy_battlepass);
    // A season without claims still has its lists filled, with three false entries on each track.
    EXPECT_EQ(*season().batlePass->unlock_itemvip, std::vector<bool>(3, false));
    EXPECT_EQ(*season().batlePass->unlock_itemfree, std::vector<bool>(3, false));
    ASSERT_NE(gamePlay->Data()->BoostNitroGamePlayData(), nullptr);
    EXPECT_EQ(gamePlay->Data()->BoostNitroGamePlayData()->NotificationLevel(), -1);
    EXPECT_TRUE(announced.empty());
}

TEST_F(GamePlayDataSOTest, BeforeTheSaveIsLoadedTheLevelsAreANewPlayers) {
    // Confirms there is no record, so the two values below come from the asset's own defaults:
    // level 1, but knock-out level 0.
    ASSERT_FALSE(gamePlay->Data());
    EXPECT_EQ(gamePlay->CurrentLevel(), 1);
    EXPECT_EQ(gamePlay->CurrentKnockOutLevel(), 0);
}

TEST_F(GamePlayDataSOTest, ShortClaimListsArePaddedAndLongerOnesKept) {
    // The end date in 2099 keeps the season running; an expired one would be reset and hide what
    // happens to the lists. One entry is padded with two false values, while four entries are not
    // cut down to three.
    Store(kPlayerKey, R"({"GamePlayData": {"BattlePassData": {"timeEndBattlePass": 20991231000000,
        "batlePass": {"level_batlepass": 1, "unlock_itemvip": [true], "unlock_itemfree": [true, false, true, true]}}}})");
    Load();
    EXPECT_EQ(*season().batlePass->unlock_itemvip, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(*season().batlePass->unlock_itemfree, (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(season().batlePass->level_batlepass, 1);
    EXPECT_EQ(season().timeEndBattlePass, 20991231000000);
}

TEST_F(GamePlayDataSOTest, ASeasonThatEndedWhileTheGameWasClosedIsResetAtLoad) {
    // The stored end has been reached on the fixture's clock. The purchase, the colour claim and
    // the level are all cleared, and the new end is counted from today as for a new player.
    Store(kPlayerKey, R"({"GamePlayData": {"BattlePassData": {"timeEndBattlePass": 20250314154230,
        "buy_battlepass": true, "isClaimColor2": true, "batlePass": {"level_batlepass": 2}}}})");
    Load();
    EXPECT_FALSE(season().buy_battlepass);
    EXPECT_FALSE(season().isClaimColor2);
    EXPECT_EQ(season().batlePass->level_batlepass, 0);
    EXPECT_EQ(season().timeEndBattlePass, 20250413000000);
}

TEST_F(GamePlayDataSOTest, SettingTheLevelRaisesTheChannelOnceWithItsTextAndLoadingRaisesNothing) {
    Store(kPlayerKey, R"({"GamePlayData": {"Level": 42}})");
    Load();
    // Restoring 42 from the save is not a level change, so listeners must stay quiet until the
    // setter runs.
    EXPECT_TRUE(announced.empty());
    gamePlay->Data()->SetLevel(43);
    EXPECT_EQ(announced, std::vector<std::string>{"43"});
}

// Records every upward call the developer entries make.
struct Upstairs : state::IGamePlayManager,
                  state::ILevelDifficulty,
                  state::IRaceActors,
                  state::IGamePlayView,
                  state::IMainMenuManager,
                  Travion::IMainMenuUIUpdate {
    void ResetLevel() override { calls.push_back("ResetLevel"); }
    void ResetNormalIndex() override { calls.push_back("ResetNormalIndex"); }
    void RaceCompleteAll() override { calls.push_back("RaceCompleteAll"); }
    void ToggleAllUI() override { calls.push_back("ToggleAllUI"); }
    void ToggleNitroShieldUI() override { calls.push_back("ToggleNitroShieldUI"); }
    void OnReFocus() override { calls.push_back("OnReFocus"); }
    // The argument goes into the recorded text, so a call with the wrong value fails the
    // comparison.
    void SetActiveView(bool active) override {
        calls.push_back(active ? "SetActiveView(true)" : "SetActiveView(false)");
    }
    void ResetUpdate() override { calls.push_back("ResetUpdate"); }
    // One list shared by all the interfaces keeps the order of calls across different hooks.
    std::vector<std::string> calls;
};

class GamePlayDevEntriesTest : public GamePlayDataSOTest {
protected:
    void SetUp() override {
        GamePlayDataSOTest::SetUp();
        // Scripted input is in place before the first frame, and the template is registered before
        // the dashboard starts. Loading comes last and gives the entries a record to change.
        engine::Input::SetSource(std::make_shared<engine::ScriptedInputSource>());
        app::dashboard::RegisterDevDashboardTemplate();
        dashboard::DashboardInstance::Initialization();
        Frame();
        Load();
    }
    void TearDown() override {
        // A test's recorder is a local object that is already gone here, so the hooks must let go
        // of its address before the base tears down.
        InstallUpstairs(nullptr);
        GamePlayDataSOTest::TearDown();
    }
    // The same pointer converts to a different interface for each hook; null removes all six at
    // once.
    static void InstallUpstairs(Upstairs* up) {
        state::GamePlayManagerHook::Install(up);
        state::LevelDifficultyHook::Install(up);
        state::RaceActorsHook::Install(up);
        state::GamePlayViewHook::Install(up);
        state::MainMenuManagerHook::Install(up);
        Travion::MainMenuUIUpdateHook::Install(up);
    }
    // Null can mean a missing group, a missing id or an element of another type. The first element
    // with the id decides, even when the cast fails.
    template <class T>
    static T* Element(const std::string& group, const std::string& id) {
        dashboard::DashboardMenuElement* menu = dashboard::DashboardInstance::View()->Menu(group);
        if (!menu) return nullptr;
        for (const auto& element : menu->elements)
            if (element && element->id == id) return dynamic_cast<T*>(element.Get());
        return nullptr;
    }
    // A failed assertion leaves only this helper, not the calling test, so the test goes on to its
    // own checks.
    static void Submit(const std::string& id, const std::string& text) {
        auto* input = Element<dashboard::Dashboard_Input>("Default", id);
        ASSERT_NE(input, nullptr) << id;
        input->input->SetText(text);
        input->Submit();
    }
    state::BoostNitroGamePlayData& nitro() const { return *gamePlay->Data()->BoostNitroGamePlayData(); }
};

TEST_F(GamePlayDevEntriesTest, TheEntriesAreRegisteredInTheirGroupsWithTheirKeys) {
    auto* setLevel = Element<dashboard::Dashboard_Input>("Default", "SetLevel");
    ASSERT_NE(setLevel, nullptr);
    // The same key serves "SetLevel" in one group and "win" in the other, so a key is unique only
    // within its group.
    EXPECT_EQ(setLevel->keyCode, engine::KeyCode::Alpha1);
    for (const char* id : {"SetLevelNitro", "SetIndexNitro"})
        EXPECT_NE(Element<dashboard::Dashboard_Input>("Default", id), nullptr) << id;
    EXPECT_NE(Element<dashboard::Dashboard_Button>("Default", "Unlock All Car"), nullptr);
    auto* win = Element<dashboard::Dashboard_Button>("Game", "win");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->keyCode, engine::KeyCode::Alpha1);
    EXPECT_EQ(dashboard::DashboardInstance::View()->Menu("Game")->keyCode, engine::KeyCode::F3);
    for (const char* id : {"Show/Hide UI", "Show/Hide Nitro Shield"})
        EXPECT_NE(Element<dashboard::Dashboard_Button>("Game", id), nullptr) << id;
}

TEST_F(GamePlayDevEntriesTest, SetLevelTakesWholeNumbersFromOneAndReachesEveryInstalledHook) {
    Upstairs up;
    InstallUpstairs(&up);
    // Text, zero, a negative, a fraction and nothing at all are refused before any effect: the
    // level stays 1 and neither hooks nor channel hear of it.
    for (const char* refused : {"abc", "0", "-3", "2.5", ""}) Submit("SetLevel", refused);
    EXPECT_EQ(gamePlay->CurrentLevel(), 1);
    EXPECT_TRUE(up.calls.empty());
    EXPECT_TRUE(announced.empty());

    Submit("SetLevel", "12");
    EXPECT_EQ(gamePlay->CurrentLevel(), 12);
    EXPECT_EQ(announced, std::vector<std::string>{"12"});
    // The order is part of the check, and the view is activated last.
    EXPECT_EQ(up.calls, (std::vector<std::string>{"ResetNormalIndex", "ResetUpdate", "ResetLevel", "OnReFocus",
                                                  "SetActiveView(true)"}));
    InstallUpstairs(nullptr);
    Submit("SetLevel", "13");
    EXPECT_EQ(gamePlay->CurrentLevel(), 13) << "without the hooks the level is still set";
}

TEST_F(GamePlayDevEntriesTest, TheNitroEntriesSetTheTournamentRecord) {
    // The 99 is a marker: refused input leaves it standing, while an accepted 0 replaces it. Zero
    // is therefore valid here, unlike in "SetLevel".
    nitro().SetTimeUnlock(99);
    Submit("SetLevelNitro", "-1");
    EXPECT_EQ(nitro().TimeUnlock(), 99);
    Submit("SetLevelNitro", "0");
    EXPECT_EQ(nitro().TimeUnlock(), 0);
    Submit("SetLevelNitro", "2");
    EXPECT_EQ(nitro().CurrentLevel(), 2);
    // One entry moves both levels together, so the displayed level does not lag behind the current
    // one.
    EXPECT_EQ(nitro().DisplayLevel(), 2);
    Submit("SetIndexNitro", "one");
    EXPECT_EQ(nitro().CurrentIndex(), 0);
    Submit("SetIndexNitro", "1");
    EXPECT_EQ(nitro().CurrentIndex(), 1);
}

TEST_F(GamePlayDevEntriesTest, UnlockAllCarOwnsTheWholeCatalogueAndTheButtonsReachTheRace) {
    Element<dashboard::Dashboard_Button>("Default", "Unlock All Car")->Click();
    for (const state::BaseVehicleDataSO* entry : std::vector<const state::BaseVehicleDataSO*>{
             car2, car3, car4, adsCar, w1, led1})
        EXPECT_TRUE(entry->isUnlock) << entry->id;
    EXPECT_TRUE(c3->isUnlock && special->isUnlock);
    // Colours are also owned per body, so this asks about a particular car and not the colour's
    // general flag.
    EXPECT_TRUE(c2->IsUnlock(car4));

    Upstairs up;
    // Installed after the unlock, so the list holds only the calls of the three buttons.
    InstallUpstairs(&up);
    for (const char* id : {"win", "Show/Hide UI", "Show/Hide Nitro Shield"})
        Element<dashboard::Dashboard_Button>("Game", id)->Click();
    EXPECT_EQ(up.calls, (std::vector<std::string>{"RaceCompleteAll", "ToggleAllUI", "ToggleNitroShieldUI"}));
}

}  // namespace
