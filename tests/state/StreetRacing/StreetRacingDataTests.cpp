/*
 * Checks the daily rhythm of street racing: starting a new race advances the level at once and
 * locks the next one until UTC midnight, and until then the player replays the same map. Times are
 * stored as numbers in year-to-second digit order and compared with the test clock.
 */
#include <gtest/gtest.h>

#include "state/support/StateFixture.h"

namespace {

class StreetRacingDataTest : public StateFixture {
protected:
    // The player record is loaded first because Data() dereferences the street record unchecked.
    void SetUp() override {
        StateFixture::SetUp();
        player->LoadData();
    }
    const state::StreetRacingData& Data() const { return *street->Data(); }
};

TEST_F(StreetRacingDataTest, ANewPlayerRacesMapZeroAndBelowTheUnlockLevelStaysLocked) {
    // The unlock level itself is enough: 9 is locked and 10 is open.
    EXPECT_FALSE(street->IsUnlock(9, 10));
    EXPECT_TRUE(street->IsUnlock(10, 10));
    EXPECT_FALSE(street->IsReplay());
    EXPECT_EQ(street->CurrentLevel(false), 0);
    EXPECT_TRUE(street->CanShowTutorial());
    street->ShowTutorial();
    EXPECT_FALSE(street->CanShowTutorial());
}

TEST_F(StreetRacingDataTest, ANewRaceLocksTheNextOneUntilUtcMidnight) {
    SetUtc(Utc(2025, 3, 14, 23, 59, 0));
    street->StartRace();
    EXPECT_EQ(Data().Level, 1);
    EXPECT_EQ(Data().TimeUnlockNewLevel, 20250315000000);
    // A started race counts as lost until it is completed with a win, so leaving it midway stays a
    // loss.
    EXPECT_TRUE(Data().IsLost);
    EXPECT_DOUBLE_EQ(street->GetTimeUnlock().TotalSeconds(), 60.0);
    EXPECT_TRUE(street->IsReplay());
    EXPECT_FALSE(street->IsUnlock(50, 10));
    // Level is already 1, so a replay goes one back, to map 0.
    EXPECT_EQ(street->CurrentLevel(street->IsReplay()), 0);

    // One second before midnight even level 50 is locked; at exactly 00:00:00 the race opens.
    Frame(59.0);
    EXPECT_FALSE(street->IsUnlock(50, 10));
    Frame(1.0);
    EXPECT_TRUE(street->IsUnlock(50, 10));
    EXPECT_FALSE(street->IsReplay());
    EXPECT_EQ(street->CurrentLevel(false), 1);
}

TEST_F(StreetRacingDataTest, AReplayKeepsTheLevelAndAddsItsKilometres) {
    street->StartRace();
    EXPECT_FLOAT_EQ(street->LevelCompleted(2.5f, true, false), 2.5f);
    EXPECT_FALSE(Data().IsLost);
    const auto unlock = Data().TimeUnlockNewLevel;
    // The replay adds to the earlier distance, 2.5 + 1.25 = 3.75, and its loss replaces the
    // earlier win.
    EXPECT_FLOAT_EQ(street->LevelCompleted(1.25f, false, true), 3.75f);
    EXPECT_TRUE(Data().IsLost);
    EXPECT_EQ(Data().Level, 1);
    EXPECT_EQ(Data().TimeUnlockNewLevel, unlock);
}

TEST_F(StreetRacingDataTest, TheOpenNoticeShowsAtMostOnceADayWhileOpen) {
    SetUtc(Utc(2025, 3, 14, 10, 0, 0));
    EXPECT_TRUE(street->CanShowNotification(10, 10));
    EXPECT_FALSE(street->CanShowNotification(9, 10));
    street->ShowPopupNotification();
    // The pause is a full 24 hours from the showing, not until midnight, and it ends on the exact
    // second.
    EXPECT_EQ(Data().NextTimeShowTutorial, 20250315100000);
    SetUtc(Utc(2025, 3, 15, 9, 59, 59));
    EXPECT_FALSE(street->CanShowNotification(10, 10));
    SetUtc(Utc(2025, 3, 15, 10, 0, 0));
    EXPECT_TRUE(street->CanShowNotification(10, 10));
}

}  // namespace
