/*
 * Checks how the feature record is loaded from and saved to the player preferences. LoadData turns
 * the stored text into gift, reward chest and knock-out parts, filling in what is absent, and
 * SaveData writes all of them back under one key. The tests compare the stored text itself, so
 * they notice whether a load wrote anything as well as what it wrote.
 */
#include <gtest/gtest.h>

#include <string>

#include "state/support/StateFixture.h"

namespace {

using FeatureDataTest = StateFixture;

// Compared character for character with the stored text, so member order, the two-space indent and
// number formatting all count. A new member or changed default in the saved record must be
// repeated here.
constexpr const char* kDefaultFeatureSave = R"({
  "gift": {
    "levelUnlock": 7,
    "bonusLevelCount": 2,
    "bonusValueReward": 0.5,
    "normalValueReward": 0.2,
    "needShowTutorial": false
  },
  "rewardChest": {
    "needShowTutorial": false
  },
  "knockOutData": {
    "id": 0,
    "currentPoint": 0,
    "currentRewardIndex": 0,
    "needShowTutorial": false,
    "economicContents": null
  }
})";

TEST_F(FeatureDataTest, NoSavedRecordGivesTheDefaultsSavedBeforeLoadReturns) {
    feature->LoadData();
    EXPECT_EQ(Stored(kFeatureKey), kDefaultFeatureSave);
    EXPECT_EQ(feature->GiftLevelUnlock(), 7);
    ASSERT_TRUE(feature->RewardChest());
    EXPECT_FALSE(feature->RewardChest()->needShowTutorial);
    EXPECT_TRUE(feature->KnockOutData());
}

TEST_F(FeatureDataTest, AMissingPartIsFilledAndTheSavedPartsAreKept) {
    const std::string saved =
        R"({"knockOutData": {"id": 20250320000000, "currentPoint": 7, "currentRewardIndex": 2,
            "economicContents": [{"type": 0, "amount": 300}, {"type": 2, "amount": 1},
                                 {"type": 0, "amount": 600}, {"type": 1, "amount": 3}]},
            "rewardChest": {"needShowTutorial": true}})";
    // The gift part is left out on purpose; after the load it must hold the default values, such
    // as a bonusLevelCount of 2.
    Store(kFeatureKey, saved);
    feature->LoadData();
    EXPECT_EQ(Stored(kFeatureKey), saved) << "a stored record is not written back at load";
    ASSERT_TRUE(feature->Gift());
    EXPECT_EQ(feature->Gift()->bonusLevelCount, 2);
    EXPECT_FLOAT_EQ(feature->Gift()->bonusValueReward, 0.5f);
    EXPECT_TRUE(feature->RewardChest()->needShowTutorial);
    // The filled-in gift reaches the store with this save, beside the knock-out values that were
    // loaded.
    feature->SaveData();
    const platform::Json written = StoredJson(kFeatureKey);
    EXPECT_EQ(written["knockOutData"]["currentPoint"], 7);
    EXPECT_EQ(written["knockOutData"]["economicContents"][3], (platform::Json{{"type", 1}, {"amount", 3}}));
    EXPECT_EQ(written["gift"]["levelUnlock"], 7);
}

TEST_F(FeatureDataTest, AnUnreadableRecordIsKeptAsideAndTheDefaultsSaved) {
    // A boolean where a number belongs makes the whole record unreadable, not just the gift part.
    // The old text is copied under the key with ".unreadable" appended before the defaults take
    // its place.
    Store(kFeatureKey, R"({"gift": {"levelUnlock": true}})");
    feature->LoadData();
    EXPECT_EQ(Stored(std::string(kFeatureKey) + ".unreadable"), R"({"gift": {"levelUnlock": true}})");
    EXPECT_EQ(Stored(kFeatureKey), kDefaultFeatureSave);
}

TEST_F(FeatureDataTest, SavingBeforeLoadingIsLogged) {
    engine::ScopedLogCapture log;
    feature->SaveData();
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "FeatureData == null"));
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(kFeatureKey));
    // The unlock level has an answer even with no data loaded, and it equals the default of 7.
    EXPECT_EQ(feature->GiftLevelUnlock(), 7);
}

}  // namespace
