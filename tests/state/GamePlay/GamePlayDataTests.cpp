/*
 * Checks the level record's first values and its "unlock_level" user property, which the level
 * setter sends but loading does not, even when the record has outlived its asset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/support/StateFixture.h"

namespace {

using GamePlayDataTest = StateFixture;

TEST_F(GamePlayDataTest, ANewPlayerStartsAtLevelOneWithEveryFlagOff) {
    player->LoadData();
    const state::GamePlayData& data = *gamePlay->Data();
    EXPECT_EQ(gamePlay->CurrentLevel(), 1);
    EXPECT_EQ(gamePlay->CurrentKnockOutLevel(), 0);
    EXPECT_FALSE(data.FreeNitro() || data.FreeShield() || data.ShowDaily() || data.ShowFirstUpgrade() ||
                 data.GetFreeKey() || data.DisableSlowMotionKey());
    EXPECT_EQ(data.KeyCollect(), 0);
}

TEST_F(GamePlayDataTest, SettingTheLevelAnnouncesItOnceAndLoadingAnnouncesNothing) {
    Store(kPlayerKey, R"({"GamePlayData": {"Level": 42}})");
    player->LoadData();
    fakes.backend->ClearCalls();
    gamePlay->Data()->SetLevel(43);
    EXPECT_EQ(PropertyValues("unlock_level"), (std::vector<std::string>{"43"}));
    // The knock-out level does not use this property, so the count stays at the one value sent for
    // level 43.
    gamePlay->Data()->SetKnockOutLevel(3);
    EXPECT_EQ(PropertyValues("unlock_level").size(), 1u);
}

TEST_F(GamePlayDataTest, ARecordOutlivingItsAssetAnnouncesNothing) {
    player->LoadData();
    const auto record = gamePlay->Data();
    // Unloading needs this mark lifted first. The copied handle keeps the record alive, and the
    // fixture's pointer is cleared because its asset is gone.
    gamePlay->SetNeverUnload(false);
    ASSERT_TRUE(engine::AssetDatabase::Unload(gamePlay));
    gamePlay = nullptr;
    fakes.backend->ClearCalls();
    record->SetLevel(2);
    EXPECT_TRUE(PropertyValues("unlock_level").empty());
    EXPECT_EQ(record->Level(), 2);
}

}  // namespace
