/*
 * Checks the cash and coins given per finishing place against fixed tables, including ranks
 * outside the table.
 */
#include <gtest/gtest.h>

#include <vector>

#include "race/Results/AnimationLevelComplete.h"
#include "race/Results/LevelCompletedView.h"
#include "support/EngineFixture.h"

namespace {

class LevelResultsTest : public EngineFixture {};

TEST_F(LevelResultsTest, RewardByPlaceUsesTheLastEntryBeyondTheTable) {
    struct Case {
        std::vector<int32_t> table;
        int32_t rank;
        int32_t cash;
    };
    const Case cases[] = {
        {{300, 225, 180, 150, 75, 75, 75, 75}, 1, 300},
        {{300, 225, 180, 150, 75, 75, 75, 75}, 8, 75},
        {{500, 400, 100}, 3, 100},
        {{500, 400, 100}, 7, 100},
        {{500, 400, 100}, 0, 500},
        {{}, 2, 0},
    };
    for (const Case& c : cases) {
        // The table is shared static state returned by reference. Rank 1 reads entry 0, rank 0
        // also gives the first entry, a rank past the end gives the last, and an empty table pays
        // 0.
        race::LevelCompletedView::WinCashAmount() = c.table;
        EXPECT_EQ(race::LevelCompletedView::GetRewardByRank(c.rank), c.cash) << c.rank;
    }
}

TEST_F(LevelResultsTest, DefaultTableIsBackAfterReset) {
    race::LevelCompletedView::WinCashAmount() = {1};
    // The engine reset restores the default table, so an override does not outlive it.
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
    EXPECT_EQ(race::LevelCompletedView::GetRewardByRank(1), 300);
    EXPECT_EQ(race::LevelCompletedView::GetRewardByRank(2), 225);
}

TEST(LevelResultsCoins, CountByPlace) {
    const int32_t expected[] = {6, 5, 5, 4, 4, 3, 3, 3};
    for (int32_t index = 0; index < 8; ++index)
        EXPECT_EQ(race::AnimationLevelComplete::CoinCount(index), expected[index]) << index;
}

}  // namespace
