/*
 * Checks the player's general record through the asset that owns it: values a first load creates,
 * day counting against a set clock, counters mirrored to analytics, the remove-ads flag, the
 * starter pack and the name. Most tests load the player first, because the asset answers with
 * defaults and keeps no writes until a load gives it a record. Stored text and the clock are the
 * inputs, and backend calls and re-stored text are the outputs. The last two tests leave that
 * fixture and read segment tables directly from files.
 */
#include <gtest/gtest.h>

#include <string>

#include "flow/ElementScripts/PopupRemoveAdsElement.h"
#include "state/GameInfo/UserSegmentationDataSO.h"
#include "state/support/StateFixture.h"

using Travion::PopupRemoveAdsElement;

namespace {

using GameInfoDataTest = StateFixture;

TEST_F(GameInfoDataTest, ANewPlayerGetsTheFlagOfTheDeviceLanguage) {
    // Only the Vietnamese locale expects "vn"; "pt_BR" and the bare "C" locale expect the same
    // "us" as English, which makes it the fallback.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"vi_VN.UTF-8", "vn"}, {"en_US.UTF-8", "us"}, {"pt_BR", "us"}, {"C", "us"}};
    for (const auto& [language, flag] : cases) {
        ScopedEnv all("LC_ALL", language);
        // Without a stored save the load takes the new-player path, and clearing the flag next
        // means the final check can pass only if the load sets it again.
        platform::PlayerPrefs::DeleteAll();
        state::GameInfoDataSO::SetIsNewUser(false);
        // The assets outlive one loop pass, so they are enabled again to keep one language's
        // record out of the next case.
        gameInfo->OnEnable();
        gamePlay->OnEnable();
        finance->OnEnable();
        street->OnEnable();
        player->LoadData();
        EXPECT_EQ(gameInfo->GetFlag(), flag) << language;
        EXPECT_EQ(gameInfo->DayActive(), 1) << language;
        EXPECT_TRUE(state::GameInfoDataSO::IsNewUser()) << language;
    }
}

TEST_F(GameInfoDataTest, ActiveDaysCountUtcDatesNotHours) {
    struct Case {
        engine::DateTime lastSave;
        engine::DateTime now;
        int32_t added;
    };
    // Almost 24 hours within one date add 0, one second across midnight adds 1, a seven-day gap
    // still adds 1 rather than 7, and three hours across New Year add 1.
    const std::vector<Case> cases = {
        {Utc(2025, 3, 14, 0, 0, 1), Utc(2025, 3, 14, 23, 59, 59), 0},
        {Utc(2025, 3, 14, 23, 59, 59), Utc(2025, 3, 15, 0, 0, 0), 1},
        {Utc(2025, 3, 14, 12), Utc(2025, 3, 21, 12), 1},
        {Utc(2025, 12, 31, 22), Utc(2026, 1, 1, 1), 1},
    };
    for (const Case& c : cases) {
        state::GameInfoData info;
        info.SetDayActive(5);
        info.SetLastActiveTime(Stamp(c.lastSave));
        SetUtc(c.now);
        // Called directly, without a load: the hook compares the last active stamp with the clock,
        // so both must be set before it. From 5 the result is 5 or 6.
        info.OnAfterDeserialized();
        EXPECT_EQ(info.DayActive(), 5 + c.added) << Stamp(c.lastSave) << " -> " << Stamp(c.now);
    }
}

TEST_F(GameInfoDataTest, StartingTwiceTheSameDayKeepsTheCountAndTheNextDayAddsOne) {
    player->LoadData();
    EXPECT_EQ(gameInfo->DayActive(), 1);
    const std::string firstDay = Stored(kPlayerKey);
    for (const auto& [now, expected] : std::vector<std::pair<engine::DateTime, int32_t>>{
             {Utc(2025, 3, 14, 23, 0), 1}, {Utc(2025, 3, 15, 8, 0), 2}}) {
        // Putting the first day's text back makes both cases start from a count of 1, so the
        // second result of 2 is one step and not a sum over the loop.
        Store(kPlayerKey, firstDay);
        SetUtc(now);
        gameInfo->OnEnable();
        player->LoadData();
        EXPECT_EQ(gameInfo->DayActive(), expected);
    }
}

TEST_F(GameInfoDataTest, CounterSettersPushTheirUserProperties) {
    player->LoadData();
    // Drops the calls made by loading, since the list below is compared whole and in setter order.
    fakes.backend->ClearCalls();
    gameInfo->SetFullAdsCount(3);
    gameInfo->SetRewardAdsCount(4);
    gameInfo->Data()->SetIAPCount(2);
    gameInfo->Data()->SetIAPTotalValue(4.99f);
    gameInfo->Data()->SetRemoveAds(true);
    const std::vector<std::vector<std::string>> expected = {{"monet_inter_impression", "3"},
                                                            {"monet_reward_impression", "4"},
                                                            {"monet_iap", "2"},
                                                            {"monet_iap_value", "4.99"},
                                                            {"status_remove_ads", "true"}};
    EXPECT_EQ(BackendCalls("SetUserProperty"), expected);
    EXPECT_EQ(gameInfo->FullAdsCount(), 3);
    EXPECT_EQ(gameInfo->RewardAdsCount(), 4);
    EXPECT_FLOAT_EQ(gameInfo->Data()->IAPTotalValue(), 4.99f);
    player->SaveData();
    // The trailing comma matters: it rules out a float written with its widened digits, such as
    // 4.98999977.
    EXPECT_NE(Stored(kPlayerKey).find("\"IAPTotalValue\": 4.99,"), std::string::npos);
}

TEST_F(GameInfoDataTest, RemovingAdsDisarmsTheOfferAndRestoringThemDoesNotRearmIt) {
    player->LoadData();
    PopupRemoveAdsElement::SetIsForceShow(true);
    // Writing false while ads are already enabled must leave the armed offer alone; only the
    // change to true disarms it.
    gameInfo->Data()->SetRemoveAds(false);
    EXPECT_TRUE(PopupRemoveAdsElement::IsForceShow());
    gameInfo->Data()->SetRemoveAds(true);
    EXPECT_FALSE(PopupRemoveAdsElement::IsForceShow());
    EXPECT_TRUE(gameInfo->IsRemoveAds());
    EXPECT_FALSE(gameInfo->IsEnableRemoveAds());
    gameInfo->Data()->SetRemoveAds(false);
    EXPECT_FALSE(PopupRemoveAdsElement::IsForceShow());
    EXPECT_TRUE(gameInfo->IsEnableRemoveAds());
}

TEST_F(GameInfoDataTest, TheAdLayerFindsTheAssetAfterLoadingAndDefaultsBefore) {
    EXPECT_EQ(gameInfo->Session(), 0);
    // There is no record to hold this 9 yet, so it is lost and the count after loading is 0.
    gameInfo->SetFullAdsCount(9);
    EXPECT_FALSE(Morvik::Advertisement::IRemoveAdsStatus::Exist());
    player->LoadData();
    EXPECT_EQ(Morvik::Advertisement::IRemoveAdsStatus::Global(), gameInfo);
    EXPECT_EQ(gameInfo->FullAdsCount(), 0);
}

TEST_F(GameInfoDataTest, AStarterPackIsCreatedReadAndBought) {
    player->LoadData();
    EXPECT_EQ(gameInfo->GetStarterPackData(), nullptr);
    const auto pack = gameInfo->CreateNewPack();
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->IDOffer1(), 1);
    EXPECT_EQ(pack->IDOffer2(), 2);
    // The digits read as year, month, day, hour, minute and second: 15 March 2025, 17:42:30.
    EXPECT_EQ(pack->ResetTime(), 20250315174230) << "one day after local creation time";
    EXPECT_EQ(gameInfo->GetStarterPackData(), pack);
    // The purchase ends the offer and leaves a lasting mark, which is why a pack created
    // afterwards does not come back.
    gameInfo->PriceStarterPack();
    EXPECT_EQ(gameInfo->GetStarterPackData(), nullptr);
    EXPECT_TRUE(gameInfo->Data()->BuyStarterPack());
    EXPECT_FALSE(gameInfo->Data()->EnableStarterPack());

    gameInfo->CreateNewPack();
    EXPECT_EQ(gameInfo->GetStarterPackData(), nullptr) << "bought: the running offer is dropped";
    EXPECT_EQ(gameInfo->Data()->StarterPack(), nullptr);
}

TEST_F(GameInfoDataTest, ThePlayerNameFallsBackToTheLocalisedEntry) {
    player->LoadData();
    gameInfo->Data()->SetUserName("Rocket");
    EXPECT_EQ(gameInfo->GetPlayerName(), "Rocket");
    gameInfo->Data()->SetUserName("");
    // Only non-emptiness is checked, so the test does not depend on the active language's text.
    EXPECT_FALSE(gameInfo->GetPlayerName().empty());
}

TEST_F(GameInfoDataTest, ASaveWithoutASegmentTableGetsTheDefaultOne) {
    // The key is present with an explicit null, which must still end in a default table and not an
    // empty pointer.
    Store(kPlayerKey, R"({"GameInfoData": {"UserSegmentData": null}})");
    player->LoadData();
    ASSERT_TRUE(gameInfo->Data()->UserSegmentData());
    EXPECT_EQ(gameInfo->Data()->UserSegmentData()->RewardAdsUpgrade, 300);
}

TEST(UserSegmentationDataTest, TheShippedTablesReadWithSegmentZeroAsTheDefaults) {
    state::UserSegmentationDataSO segments;
    ASSERT_TRUE(segments.ReadFile(RACER_SOURCE_DIR "/content/state/user_segments.json"));
    // Two entries are needed for the lookup of index 1 to differ from the fallback.
    ASSERT_GE(segments.datas.size(), 2u);
    EXPECT_EQ(platform::JsonRecords::Write(*segments.GetData(0)),
              platform::JsonRecords::Write(state::UserSegmentationData()));
    EXPECT_EQ(segments.GetData(1), segments.datas[1]);
    // An index past the end or below zero falls back to entry 0; an empty table has no entry to
    // fall back to and gives null.
    EXPECT_EQ(segments.GetData(99), segments.datas[0]);
    EXPECT_EQ(segments.GetData(-1), segments.datas[0]);
    EXPECT_EQ(state::UserSegmentationDataSO().GetData(0), nullptr);
}

TEST(UserSegmentationDataTest, AnUnreadableFileKeepsTheTablesAndIsLogged) {
    state::UserSegmentationDataSO segments;
    engine::ScopedLogCapture log;
    EXPECT_FALSE(segments.ReadFile(RACER_SOURCE_DIR "/tests/data/state/missing.json"));
    // This file is refused as well, so each failed read accounts for one of the two logged errors.
    EXPECT_FALSE(segments.ReadFile(RACER_SOURCE_DIR "/tests/data/state/player_save.json"));
    EXPECT_TRUE(segments.datas.empty());
    EXPECT_EQ(log->Count(engine::LogType::Error), 2u);
}

}  // namespace
