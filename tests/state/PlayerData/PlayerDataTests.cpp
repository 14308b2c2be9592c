/*
 * Checks how the player's data is loaded, given defaults, saved and read back. A typical test puts
 * text under kPlayerKey, or leaves it empty, calls LoadData on the player root and then looks at
 * the parts (finance, gamePlay, gameInfo, street) or at the stored JSON. LoadData has to run
 * before SaveData, because without a loaded record a save writes nothing. The clock matters too,
 * since a save stamps the current UTC time into GameInfoData.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/TextFile.h"
#include "engine/log/Debug.h"
#include "state/DataSystem/DeflateCompression.h"
#include "state/support/StateFixture.h"

using engine::LogType;
using platform::Json;

namespace {

using PlayerDataTest = StateFixture;

// The path is built by joining string literals, so RACER_SOURCE_DIR must itself be a quoted
// literal.
std::string FixtureSave() {
    return *engine::ReadTextFile(RACER_SOURCE_DIR "/tests/data/state/player_save.json");
}

TEST_F(PlayerDataTest, AFirstStartSavesTheFourDefaultPartsBeforeLoadReturns) {
    player->LoadData();
    const Json saved = StoredJson(kPlayerKey);
    ASSERT_TRUE(saved.is_object()) << Stored(kPlayerKey);
    std::vector<std::string> members;
    for (const auto& [name, value] : saved.items()) members.push_back(name);
    // The comparison also fixes the order of the members: sorted by name, GameInfoData would come
    // before GamePlayData.
    EXPECT_EQ(members, (std::vector<std::string>{"FinanceData", "GamePlayData", "GameInfoData", "StreetRacingData"}));
    EXPECT_EQ(saved["GamePlayData"]["Level"], 1);
    EXPECT_EQ(saved["GameInfoData"]["DayActive"], 1);
    EXPECT_EQ(saved["GameInfoData"]["TimeDailyBonus"], -1);
    EXPECT_EQ(saved["GameInfoData"]["LastActiveTime"], 20250314154230);
    EXPECT_TRUE(saved["GameInfoData"]["StarterPackData"].is_null());
    for (const char* currency : {"Cash", "Nitro", "Shield"}) {
        EXPECT_EQ(saved["FinanceData"][currency]["IsInitialized"], true) << currency;
        EXPECT_EQ(saved["FinanceData"][currency]["Value"], 0) << currency;
    }
    EXPECT_EQ(saved["FinanceData"]["Shield"]["Type"], 2);
    EXPECT_TRUE(state::GameInfoDataSO::IsNewUser());
    EXPECT_TRUE(finance->IsInitialized && gamePlay->IsInitialized && gameInfo->IsInitialized && street->IsInitialized);
}

TEST_F(PlayerDataTest, AOnePartSaveGetsTheOtherPartsWithTheirDefaults) {
    Store(kPlayerKey, R"({"GamePlayData": {"Level": 5, "KeyCollect": 3}})");
    player->LoadData();
    EXPECT_EQ(gamePlay->CurrentLevel(), 5);
    EXPECT_EQ(gamePlay->Data()->KeyCollect(), 3);
    EXPECT_EQ(finance->GetFinanceElement(state::FinanceType::Cash)->Value(), 0);
    EXPECT_EQ(gameInfo->GetFlag(), "us");
    EXPECT_EQ(street->Data()->Level, 0);
    EXPECT_TRUE(state::GameInfoDataSO::IsNewUser()) << "its game information was created";
    player->SaveData();
    const Json saved = StoredJson(kPlayerKey);
    EXPECT_EQ(saved["GamePlayData"]["Level"], 5);
    EXPECT_EQ(saved.size(), 4u);
}

TEST_F(PlayerDataTest, AFullSaveOnItsOwnClockLoadsAndSavesBackByteForByte) {
    const std::string fixture = FixtureSave();
    // Saving writes the current time into LastActiveTime, so the clock must match the one in the
    // fixture; a single second's difference would break the byte comparison below.
    SetUtc(Utc(2025, 3, 14, 15, 42, 30));
    Store(kPlayerKey, fixture);
    player->LoadData();
    // 2147483000 is only 647 below the int32 maximum of 2147483647, so a balance near the limit
    // has to survive the round trip.
    EXPECT_EQ(finance->GetFinanceElement(state::FinanceType::Cash)->Value(), 2147483000);
    EXPECT_TRUE(gameInfo->IsRemoveAds());
    EXPECT_EQ(gameInfo->DayActive(), 12) << "same UTC day";
    EXPECT_FALSE(state::GameInfoDataSO::IsNewUser());
    player->SaveData();
    EXPECT_EQ(Stored(kPlayerKey), fixture);
}

TEST_F(PlayerDataTest, TheCompressedFormOfASaveLoadsLikeThePlainOne) {
    // The key and the LoadData call are the same as for plain text, so the load has to recognise
    // the compressed form from the stored text itself.
    Store(kPlayerKey, state::DeflateCompression::Compress(FixtureSave()));
    player->LoadData();
    EXPECT_EQ(gamePlay->CurrentLevel(), 42);
}

TEST_F(PlayerDataTest, AnUnreadableSaveIsKeptAsideLoggedAndReplacedByDefaults) {
    engine::ScopedLogCapture log;
    // This is valid JSON with a string where Level needs a number, so it covers a failed
    // conversion and not a failed parse.
    Store(kPlayerKey, R"({"GamePlayData": {"Level": "forty"}})");
    player->LoadData();
    EXPECT_EQ(Stored(std::string(kPlayerKey) + ".unreadable"), R"({"GamePlayData": {"Level": "forty"}})");
    EXPECT_TRUE(log->ContainsText("Saved \"player_data\" is unreadable (\"GamePlayData\": \"Level\""));
    EXPECT_EQ(StoredJson(kPlayerKey)["GamePlayData"]["Level"], 1);
    EXPECT_TRUE(state::GameInfoDataSO::IsNewUser());
}

TEST_F(PlayerDataTest, ASaveStampsTheCurrentUtcTime) {
    player->LoadData();
    Frame(90.0);
    player->SaveData();
    // 15:42:30 plus the 90 seconds of the frame is 15:44:00, hence the ending 154400.
    EXPECT_EQ(StoredJson(kPlayerKey)["GameInfoData"]["LastActiveTime"], 20250314154400);
}

TEST_F(PlayerDataTest, SavingWithoutALoadedRecordIsLoggedAndWritesNothing) {
    engine::ScopedLogCapture log;
    player->SaveData();
    EXPECT_TRUE(log->Contains(LogType::Error, "PlayerData == null"));
    // Asking for the key, not its text, tells a key that was never written from one written empty.
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(kPlayerKey));
}

TEST_F(PlayerDataTest, PartsBindOnceAndOnlyToThePlayerRoot) {
    player->LoadData();
    const auto bound = finance->Data();
    // A second call with the same root must leave the part on the record it already has, while a
    // different root, as with feature below, is refused.
    finance->Initialization(player);
    EXPECT_EQ(finance->Data(), bound);
    auto* other = engine::AssetDatabase::Create<state::FinanceDataSO>("OtherFinance");
    other->Initialization(feature);
    EXPECT_FALSE(other->IsInitialized);
}

TEST_F(PlayerDataTest, TheAnalyticsSnapshotReadsTheLoadedSave) {
    Store(kPlayerKey, FixtureSave());
    // Drops the calls made before the load, so the one-element lists below hold only what the load
    // reported.
    fakes.backend->ClearCalls();
    player->LoadData();
    EXPECT_EQ(PropertyValues("unlock_level"), (std::vector<std::string>{"42"}));
    EXPECT_EQ(PropertyValues("hard_currency_current"), (std::vector<std::string>{"2147483000"}));
}

}  // namespace
