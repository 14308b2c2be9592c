/*
 * Drives the battle pass through experience, refreshes, skips, a season reset and table loading,
 * and checks the state and the events that result. The fixture loads a three-level pass and then
 * empties the backend, so the event counts start at zero in each test. Experience is added through
 * progress() and the level is read after UpdateContentBar, which carries out the level-ups and
 * returns the text and fill of the bar. The last two tests go through ReadFile, once with the
 * shipped table and once with a file it must reject.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "core/NotificationSystem/DotNotificationManager.h"
#include "platform/TempFolder.h"
#include "state/support/GarageFixture.h"

namespace {

// A pass of three levels needing 5, 10 and 3 experience.
class BattlePassTest : public GarageFixture {
protected:
    // The backend is cleared last, because events sent while loading would otherwise be counted by
    // the tests.
    void SetUp() override {
        GarageFixture::SetUp();
        core::DotNotificationManager::Initialization();
        Load();
        fakes.backend->ClearCalls();
    }
    // Goes through the game data on each call, so it follows the current record; a reference kept
    // across a reset might not.
    Scripts::Data::ItemBattlePass& progress() const { return *gamePlay->Data()->BattlePassData()->batlePass; }
    // Takes the last field of each "battle_pass" event, so it depends on the order in which the
    // event's parameters are sent.
    std::vector<std::string> Milestones() const {
        std::vector<std::string> milestones;
        for (const Event& event : EventsNamed("battle_pass")) milestones.push_back(event.back());
        return milestones;
    }
};

TEST_F(BattlePassTest, OneRefreshRunsEveryPendingLevelUpWithItsRedDotAndMilestone) {
    // The first level costs 5 of the 7, which leaves 2 of the 10 for the second: text "2/10", fill
    // 0.2.
    progress().IncreaseExp(7);
    auto bar = pass->UpdateContentBar();
    EXPECT_EQ(bar.text, "2/10");
    EXPECT_FLOAT_EQ(bar.fill, 0.2f);
    EXPECT_EQ(progress().level_batlepass, 1);
    EXPECT_NE(core::DotNotificationManager::CheckId(core::DotNotificationType::BattlePass), nullptr);
    EXPECT_EQ(Milestones().size(), 1u);

    // The 2 left over plus 11 make 13, exactly the 10 and 3 of the last two levels, so one refresh
    // climbs both and ends at 0.
    progress().IncreaseExp(11);
    bar = pass->UpdateContentBar();
    EXPECT_EQ(progress().level_batlepass, 3);
    EXPECT_EQ(progress().exp_batlepass, 0);
    EXPECT_EQ(bar.text, "Max");
    EXPECT_FLOAT_EQ(bar.fill, 1.0f);
    EXPECT_EQ(Milestones().size(), 3u);
    EXPECT_EQ(pass->UpdateContentBar().text, "Max");
    EXPECT_EQ(Milestones().size(), 3u) << "nothing beyond the last level";
}

TEST_F(BattlePassTest, ASkipSendsItsOwnEventAndKeepsTheExperience) {
    // Two is below the 5 that the first level needs, so the level can only come from the skip.
    progress().IncreaseExp(2);
    progress().LevelUpBattlePass(true);
    EXPECT_EQ(progress().level_batlepass, 1);
    EXPECT_EQ(progress().exp_batlepass, 2);
    EXPECT_EQ(EventsNamed("battle_pass").size(), 2u) << "skip, then unlock";
}

TEST_F(BattlePassTest, AResetStartsANewSeasonWithNothingBoughtOrClaimed) {
    state::BattlePassData& season = *gamePlay->Data()->BattlePassData();
    season.buy_battlepass = true;
    season.isClaimCarD3 = true;
    progress().unlock_itemvip->at(0) = true;
    // Six gives level 1 with 1 left over, so the reset has both a level and experience to clear.
    progress().IncreaseExp(6);
    pass->UpdateContentBar();
    SetUtc(Utc(2025, 5, 1, 23, 59, 59));
    pass->ResetBattlePass();
    // Fetched again after the reset, so the checks read the record the game data holds now.
    const state::BattlePassData& fresh = *gamePlay->Data()->BattlePassData();
    EXPECT_FALSE(fresh.buy_battlepass);
    EXPECT_FALSE(pass->IsClaimCarD3());
    EXPECT_EQ(fresh.batlePass->level_batlepass, 0);
    EXPECT_EQ(fresh.batlePass->exp_batlepass, 0);
    EXPECT_EQ(*fresh.batlePass->unlock_itemvip, std::vector<bool>(3, false));
    EXPECT_EQ(*fresh.batlePass->unlock_itemfree, std::vector<bool>(3, false));
    // Thirty days after 1 May, at midnight: the 23:59:59 of the clock does not carry over into the
    // end time.
    EXPECT_EQ(fresh.timeEndBattlePass, 20250531000000);
}

TEST_F(BattlePassTest, TheShippedTableHasThirtyLevelsWithEachPassItemOnce) {
    ASSERT_TRUE(pass->ReadFile(state::BattlePassDataSO::DefaultFile()));
    ASSERT_EQ(pass->GetTotalLevel(), 30);
    std::vector<core::ItemType> passItems;
    for (const state::BattlePassItem& item : pass->battlePassItems) {
        EXPECT_GE(item.exp, 1);
        EXPECT_LE(item.exp, 3);
        EXPECT_GT(item.amountVip, 0);
        // Cash, nitro and shields may repeat across levels; what remains must match the expected
        // list exactly, so a second copy of a pass item fails.
        for (core::ItemType type : {item.typeFree, item.typeVip})
            if (type != core::ItemType::Cash && type != core::ItemType::Nitro && type != core::ItemType::Shield)
                passItems.push_back(type);
    }
    // Both lists are sorted because the level at which an item appears does not matter here.
    std::sort(passItems.begin(), passItems.end());
    using core::ItemType;
    std::vector<ItemType> expected = {ItemType::BattlePassP1, ItemType::BattlePassP2, ItemType::color_2,
                                      ItemType::color_4,      ItemType::color_6,      ItemType::wheel_1};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(passItems, expected);
}

TEST_F(BattlePassTest, AnUnreadableTableIsLoggedAndKept) {
    TempFolder folder;
    const auto file = folder / "battle_pass.json";
    std::ofstream(file) << R"({"battlePassItems": [{"typeFree": "Gold"}]})";
    engine::ScopedLogCapture log;
    EXPECT_FALSE(pass->ReadFile(file));
    // Still the fixture's three levels: a failed read must not leave an empty or half-filled
    // table.
    EXPECT_EQ(pass->GetTotalLevel(), 3);
    EXPECT_TRUE(
        log->Contains(engine::LogType::Error,
                      "Battle pass: " + file.string() +
                          " is unreadable: \"battlePassItems\": [0]: \"typeFree\": unknown item \"Gold\""));
}

}  // namespace
