/*
 * Follows progress through nitro tournaments and its effect on the starter pack. NextLevel closes
 * a tournament as won or lost, which moves the unlock level and starts a waiting time;
 * UnlockTournament then weighs both against the game clock. Two counters run side by side:
 * CurrentLevel rises with wins, DisplayLevel with tournaments played.
 */
#include <gtest/gtest.h>

#include "state/LevelCollection/LevelCollectionSO.h"
#include "state/NitroBoost/BoostNitroGamePlayData.h"
#include "state/StarterPack/PackUtilities.h"
#include "state/support/StateFixture.h"

namespace {

using state::BoostNitroGamePlayData;
using state::PackUtilities;

class BoostNitroTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        // With three tournaments in total, the third NextLevel uses them up.
        state::LevelCollectionSO::SetTOTAL_NITRO_LEVEL(3);
    }
    void At(int year, int month, int day, int hour, int minute, int second) {
        SetUtc(Utc(year, month, day, hour, minute, second));
    }
    BoostNitroGamePlayData nitro;
};

// The second argument is the level of the first tournament, and each one played adds 4, so after
// one the next opens at 8 + 4 = 12. The wait must be longer than 300 seconds: 12:05:00 is refused
// and 12:05:01 accepted.
TEST_F(BoostNitroTest, ATournamentOpensEveryFourLevelsAndOnlyAfterTheWait) {
    EXPECT_FALSE(nitro.UnlockTournament(7, 8));
    EXPECT_TRUE(nitro.UnlockTournament(8, 8));
    At(2025, 3, 14, 12, 0, 0);
    nitro.NextLevel(true);
    EXPECT_EQ(nitro.GetLevelUnlock(8), 12);
    At(2025, 3, 14, 12, 5, 0);
    EXPECT_FALSE(nitro.UnlockTournament(12, 8)) << "exactly 300 s is not enough";
    EXPECT_EQ(nitro.GetTimeUnlock(), 0);
    At(2025, 3, 14, 12, 5, 1);
    EXPECT_FALSE(nitro.UnlockTournament(11, 8));
    EXPECT_TRUE(nitro.UnlockTournament(12, 8));
    EXPECT_LT(nitro.GetTimeUnlock(), 0);
    nitro.NextLevel(true);
    nitro.NextLevel(true);
    EXPECT_FALSE(nitro.HasLevel());
    // Level and waiting time are both far enough here, which leaves the used-up tournaments as the
    // reason for the refusal.
    At(2025, 3, 15, 0, 0, 0);
    EXPECT_FALSE(nitro.UnlockTournament(100, 8)) << "no tournament after the last";
}

TEST_F(BoostNitroTest, ALostTournamentStillCountsAndAnAdvertContinueUndoesIt) {
    nitro.NextLevel(false);
    EXPECT_EQ(nitro.CurrentLevel(), 0);
    EXPECT_EQ(nitro.DisplayLevel(), 1);
    EXPECT_EQ(nitro.GetLevelUnlock(8), 12);
    EXPECT_FALSE(PackUtilities::showStarterPackIfCompletedNitro());
    // Takes back the played tournament and its wait together, so level 8 is open again without
    // delay.
    nitro.BackUpLevel();
    EXPECT_EQ(nitro.GetLevelUnlock(8), 8);
    EXPECT_EQ(nitro.TimeUnlock(), 0);
    EXPECT_TRUE(nitro.UnlockTournament(8, 8));
}

TEST_F(BoostNitroTest, AWinTellsTheStarterPackAndAFinishedRaceCountsDown) {
    EXPECT_EQ(PackUtilities::currentStarterPackNeedShow(), 0);
    EXPECT_TRUE(PackUtilities::showStarterPackInNextSession());
    nitro.NextLevel(true);
    EXPECT_EQ(nitro.CurrentLevel(), 1);
    EXPECT_TRUE(PackUtilities::showStarterPackIfCompletedNitro());
    PackUtilities::LevelCompleted();
    EXPECT_EQ(PackUtilities::currentStarterPackNeedShow(), -1);
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
    EXPECT_FALSE(PackUtilities::showStarterPackIfCompletedNitro()) << "per run";
    EXPECT_EQ(PackUtilities::currentStarterPackNeedShow(), 0);
}

TEST_F(BoostNitroTest, AnInterruptedRunResumesInTheFirstHeatAndIsClosedAsLostOtherwise) {
    EXPECT_FALSE(nitro.IsBackup()) << "not playing";
    nitro.SetIsPlaying(true);
    EXPECT_TRUE(nitro.IsBackup());
    EXPECT_EQ(nitro.GetCurrentActiveCar(), 8);
    nitro.SetCurrentIndex(1);
    nitro.SetCurrentInfo(std::vector<state::BotInfo2>{{"Ana", "es"}});
    EXPECT_EQ(nitro.GetCurrentActiveCar(), 4);
    EXPECT_EQ(nitro.LevelToString(), "0-1");
    // Past the first heat this call also closes the run as lost: it clears the playing flag, the
    // index and the stored info, and counts the tournament as played. The car count and the label
    // are therefore checked before it.
    EXPECT_FALSE(nitro.IsBackup());
    EXPECT_FALSE(nitro.IsPlaying());
    EXPECT_EQ(nitro.CurrentIndex(), 0);
    EXPECT_FALSE(nitro.CurrentInfo().has_value());
    EXPECT_EQ(nitro.DisplayLevel(), 1);
    EXPECT_EQ(nitro.CurrentLevel(), 0) << "closed as lost";
}

TEST_F(BoostNitroTest, TheNoticeShowsOncePerNewTournament) {
    EXPECT_TRUE(nitro.CanShowNotification(8, 8));
    nitro.SetNotificationLevel(nitro.DisplayLevel());
    EXPECT_FALSE(nitro.CanShowNotification(8, 8));
}

// Titles sit at indexes 0 to 11; a level on either side gives no value, not the nearest title.
TEST_F(BoostNitroTest, RankTitlesEndAtTheTwelfthLevel) {
    EXPECT_EQ(BoostNitroGamePlayData::GetNameChallengeByLevel(0), "BEGINNER");
    EXPECT_EQ(BoostNitroGamePlayData::GetNameChallengeByLevel(10), "MESTRO");
    EXPECT_EQ(BoostNitroGamePlayData::GetNameChallengeByLevel(11), "WIZARD");
    EXPECT_FALSE(BoostNitroGamePlayData::GetNameChallengeByLevel(12).has_value());
    EXPECT_FALSE(BoostNitroGamePlayData::GetNameChallengeByLevel(-1).has_value());
}

}  // namespace
