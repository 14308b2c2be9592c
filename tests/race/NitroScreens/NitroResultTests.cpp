/*
 * Checks the rules behind the result screen without opening it: the cash for a heat and rank, the
 * written form of a race time, and how a finished heat moves the tournament record on.
 * MoveRecordOn changes the record in place and returns an outcome that keeps values from before
 * the change, so tests compare the two. The remove-ads flags are static and shared between tests,
 * which is why SetUp sets them anew.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "flow/ElementScripts/PopupRemoveAdsElement.h"
#include "race/NitroScreens/ChallengeLevelCompletedItem.h"
#include "race/NitroScreens/ChallengeLevelCompletedManager.h"
#include "state/LevelCollection/LevelCollectionSO.h"
#include "state/support/StateFixture.h"

namespace {

using race::ChallengeLevelCompletedItem;
using race::ChallengeLevelCompletedManager;
using state::BoostNitroGamePlayData;
using state::BotInfo2;

TEST(ChallengeLevelCompletedManager, PaysByHeatAndRank) {
    struct Case {
        int heat;
        int rank;
        int cash;
    };
    // Heats 0 and 1 have their own prizes for ranks 1 to 4. Everything else pays 100, including
    // rank 0 and the unknown heats 2 and -1.
    const std::vector<Case> cases = {{0, 1, 300}, {0, 2, 200}, {0, 3, 150}, {0, 4, 120}, {0, 5, 100},
                                     {0, 8, 100}, {0, 9, 100}, {0, 0, 100}, {1, 1, 500}, {1, 2, 300},
                                     {1, 3, 250}, {1, 4, 220}, {1, 5, 100}, {2, 1, 100}, {-1, 1, 100}};
    for (const Case& c : cases) {
        EXPECT_EQ(ChallengeLevelCompletedManager::GetReward(c.heat, c.rank), c.cash)
            << "heat " << c.heat << " rank " << c.rank;
    }
}

TEST(ChallengeLevelCompletedItem, WritesTimesUnderAndOverAMinute) {
    // Rounding to two digits comes before the choice of form, so 59.996 becomes 60 and is written
    // 01:00, while 59.994 stays 59.99. Trailing zeros are dropped, and under a minute a leading
    // zero too, hence .5 and 12.
    const std::vector<std::pair<float, std::string>> cases = {
        {45.678f, "45.68"}, {75.5f, "01:15.5"}, {0.5f, ".5"},     {12.0f, "12"},
        {59.994f, "59.99"}, {59.996f, "01:00"}, {125.25f, "02:05.25"}, {120.0f, "02:00"},
        {600.1f, "10:00.1"}, {119.999f, "02:00"}};  // seconds past a minute keep two digits
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(ChallengeLevelCompletedItem::FormatTime(seconds), text) << seconds;
    }
}

class HeatRecordTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        state::LevelCollectionSO::SetTOTAL_NITRO_LEVEL(5);
        Travion::PopupRemoveAdsElement::SetIsForceShow(true);
        // Starts out false, so a true value afterwards comes from MoveRecordOn.
        Travion::PopupRemoveAdsElement::SetIsShowInMainMenu(false);
        nitro.SetIsPlaying(true);
        // Seven bots and the player make a field of eight, so rank 8 is last place.
        nitro.SetCurrentInfo(std::vector<BotInfo2>(7, BotInfo2{"Bot", "fr"}));
    }
    BoostNitroGamePlayData nitro;
};

TEST_F(HeatRecordTest, AFirstHeatInTheTopFourGoesOnToTheFinal) {
    // Rank 4 is the last one that qualifies; the next test takes 5, the first that does not.
    const auto outcome = ChallengeLevelCompletedManager::MoveRecordOn(nitro, 4);
    EXPECT_FALSE(outcome.isPlayerLose);
    EXPECT_FALSE(outcome.nextLevel);
    // The index as it was before the move, while the record already points at the final.
    EXPECT_EQ(outcome.currentIndexBackup, 0);
    EXPECT_EQ(nitro.CurrentIndex(), 1);
    EXPECT_EQ(nitro.CurrentLevel(), 0);
    EXPECT_TRUE(nitro.CurrentInfo().has_value()) << "the final runs against the same bots";
    EXPECT_FALSE(nitro.IsPlaying());
    EXPECT_TRUE(Travion::PopupRemoveAdsElement::IsShowInMainMenu());
}

TEST_F(HeatRecordTest, AFirstHeatBelowFourthKnocksOutAndStartsTheWait) {
    const auto outcome = ChallengeLevelCompletedManager::MoveRecordOn(nitro, 5);
    EXPECT_TRUE(outcome.isPlayerLose);
    EXPECT_FALSE(outcome.nextLost);
    EXPECT_EQ(outcome.currentIndexBackup, 0);
    EXPECT_EQ(nitro.CurrentIndex(), 0);
    EXPECT_EQ(nitro.CurrentLevel(), 0);
    EXPECT_EQ(nitro.DisplayLevel(), 1);
    EXPECT_NE(nitro.TimeUnlock(), 0);
    EXPECT_FALSE(nitro.CurrentInfo().has_value());
    EXPECT_FALSE(nitro.IsPlaying());
    EXPECT_FALSE(Travion::PopupRemoveAdsElement::IsShowInMainMenu());
}

TEST_F(HeatRecordTest, ASecondLossAfterAContinueIsReportedAndClearsTheRestart) {
    // This flag is what turns nextLost true: the loss in the test above runs without it and
    // reports false.
    nitro.SetIsRestart(true);
    const auto outcome = ChallengeLevelCompletedManager::MoveRecordOn(nitro, 8);
    EXPECT_TRUE(outcome.isPlayerLose);
    EXPECT_TRUE(outcome.nextLost);
    EXPECT_FALSE(nitro.IsRestart());
}

TEST_F(HeatRecordTest, AnyRankOfTheFinalWinsTheTournament) {
    for (int rank : {1, 4}) {
        // A win moves the level on, so a reused record would enter the second pass at level 1 and
        // miss the expected level.
        nitro = BoostNitroGamePlayData{};
        nitro.SetCurrentIndex(1);
        nitro.SetIsRestart(true);
        nitro.SetCurrentInfo(std::vector<BotInfo2>(7));
        const auto outcome = ChallengeLevelCompletedManager::MoveRecordOn(nitro, rank);
        EXPECT_FALSE(outcome.isPlayerLose) << rank;
        EXPECT_TRUE(outcome.nextLevel) << rank;
        EXPECT_TRUE(outcome.nextLost) << "read before the win clears it";
        // The outcome still names the final as the heat just run, though the record is back at
        // index 0 for the next tournament.
        EXPECT_EQ(outcome.currentIndexBackup, 1);
        EXPECT_EQ(nitro.CurrentIndex(), 0);
        EXPECT_EQ(nitro.CurrentLevel(), 1);
        EXPECT_FALSE(nitro.IsRestart());
        EXPECT_FALSE(nitro.CurrentInfo().has_value());
    }
    EXPECT_FALSE(Travion::PopupRemoveAdsElement::IsShowInMainMenu()) << "only a won first heat offers it";
}

}  // namespace
