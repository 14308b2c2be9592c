/*
 * Saves and loads a small record through PlayerPrefs and checks which texts are accepted, which
 * are set aside and which failures are reported. Saving writes plain JSON in both modes, while
 * loading accepts plain and compressed text, so the tests put texts straight into the preferences
 * to cover forms that Save does not write. Two further tests cover the compression by itself and
 * the order in which the loading step visits its data assets.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/log/Debug.h"
#include "platform/TempFolder.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "state/DataSystem/DeflateCompression.h"
#include "state/DataSystem/GameLocalSyncDataManager.h"
#include "state/DataSystem/PersistentDataUtilities.h"
#include "support/EngineFixture.h"

using engine::LogType;
using platform::PlayerPrefs;
using state::DeflateCompression;
using state::FileSystemMode;
using state::PersistentDataUtilities;

namespace {

// The defaults differ from the values the tests store, so a member that was not read shows up as 1
// or "none".
struct Record {
    int32_t level = 1;
    std::string name = "none";

    // The member table is built on the first call and shared by reference afterwards.
    static const platform::JsonRecord<Record>& JsonMembers() {
        static const auto members =
            platform::JsonRecord<Record>().Field("level", &Record::level).Field("name", &Record::name);
        return members;
    }
};

using PersistentDataUtilitiesTest = EngineFixture;

// Passes the compressed mode for each text, including plain JSON: what is stored decides how it is
// read, not the mode.
std::optional<Record> Load(const std::string& key) {
    return PersistentDataUtilities::Load<Record>(FileSystemMode::COMPRESSION, key);
}

TEST_F(PersistentDataUtilitiesTest, SavesPlainIndentedJsonWhateverTheModeAndLoadsIt) {
    Record record;
    record.level = 9;
    ASSERT_TRUE(PersistentDataUtilities::Save(record, FileSystemMode::COMPRESSION, "record"));
    EXPECT_EQ(PlayerPrefs::GetString("record"), "{\n  \"level\": 9,\n  \"name\": \"none\"\n}");
    EXPECT_EQ(Load("record")->level, 9);
}

TEST_F(PersistentDataUtilitiesTest, AnEmptyKeyWritesNothingAndFails) {
    engine::ScopedLogCapture log;
    EXPECT_FALSE(PersistentDataUtilities::Save(Record(), FileSystemMode::NORMAL, ""));
    EXPECT_TRUE(log->Contains(LogType::Error, "FileName is null"));
    EXPECT_FALSE(PlayerPrefs::HasKey(""));
}

TEST_F(PersistentDataUtilitiesTest, MembersMissingFromTheTextKeepTheirDefaults) {
    // The unknown member "extra" must be ignored rather than make the whole record unreadable.
    PlayerPrefs::SetString("record", R"({"level": 4, "extra": true})");
    const auto record = Load("record");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->level, 4);
    EXPECT_EQ(record->name, "none");
}

TEST_F(PersistentDataUtilitiesTest, TheCompressedFormLoadsLikePlainJson) {
    // Stored directly, because Save would write plain JSON.
    PlayerPrefs::SetString("record", DeflateCompression::Compress(R"({"level": 6, "name": "zip"})"));
    const auto record = Load("record");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->level, 6);
    EXPECT_EQ(record->name, "zip");
    // Reading the compressed form must not pass through the path for unreadable texts, which would
    // leave a backup behind.
    EXPECT_FALSE(PlayerPrefs::HasKey("record.unreadable"));
}

TEST_F(PersistentDataUtilitiesTest, NothingEmptyOrNullStoredIsNoRecordWithoutABackup) {
    // An empty text and a JSON null count as nothing saved, the same as an absent key, so there is
    // nothing worth backing up.
    for (const char* text : {"", "null"}) {
        PlayerPrefs::SetString("record", text);
        EXPECT_FALSE(Load("record")) << text;
    }
    EXPECT_FALSE(Load("absent"));
    EXPECT_FALSE(PlayerPrefs::HasKey("record.unreadable"));
}

TEST_F(PersistentDataUtilitiesTest, AnUnreadableTextIsKeptUnderTheBackupKeyAndLogged) {
    // The second text is well-formed JSON with a string where a number belongs; a wrong type makes
    // the whole record unreadable instead of falling back to the default.
    for (const std::string text : {"q8#Zr!x", R"({"level": "high"})", "eyJsZXZlbCI6"}) {
        // A new capture for each text, so a message from an earlier round cannot satisfy the
        // check.
        engine::ScopedLogCapture log;
        PlayerPrefs::SetString("record", text);
        EXPECT_FALSE(Load("record")) << text;
        EXPECT_EQ(PlayerPrefs::GetString("record.unreadable"), text);
        EXPECT_TRUE(log->ContainsText("Saved \"record\" is unreadable")) << text;
        EXPECT_EQ(PlayerPrefs::GetString("record"), text) << "the original stays until the owner saves";
    }
}

TEST_F(PersistentDataUtilitiesTest, AFailingFlushAnswersFalseAndIsLogged) {
    auto store = std::make_unique<platform::MemoryPreferencesStore>();
    // Set before the store is handed over, since the local pointer is empty after the move.
    store->SetSaveFails(true);
    PlayerPrefs::SetStore(std::move(store));
    engine::ScopedLogCapture log;
    EXPECT_FALSE(PersistentDataUtilities::Save(Record(), FileSystemMode::NORMAL, "record"));
    EXPECT_TRUE(log->ContainsText("Could not write \"record\""));
}

TEST_F(PersistentDataUtilitiesTest, ASaveSurvivesReopeningTheStore) {
    TempFolder folder;
    const auto file = folder / "preferences.sqlite";
    PlayerPrefs::SetStore(std::make_unique<platform::SqlitePreferencesStore>(file));
    Record record;
    record.name = "kept";
    ASSERT_TRUE(PersistentDataUtilities::Save(record, FileSystemMode::NORMAL, "record"));
    // A second store on the same file replaces the first, so the name can only come back from
    // disk.
    PlayerPrefs::SetStore(std::make_unique<platform::SqlitePreferencesStore>(file));
    const auto loaded = Load("record");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->name, "kept");
}

TEST(DeflateCompressionTest, RoundTripsAndRefusesWhatIsNoStream) {
    const std::string text = R"({"name": "Zoë", "level": 12})";
    EXPECT_EQ(DeflateCompression::Decompress(DeflateCompression::Compress(text)), text);
    // Empty text stays empty in both directions and is a valid result, not a failure.
    EXPECT_EQ(DeflateCompression::Compress(""), "");
    EXPECT_EQ(DeflateCompression::Decompress(""), "");
    EXPECT_FALSE(DeflateCompression::Decompress("not base64!"));
    // Made of valid base64 characters, so it is the decompression that refuses it, unlike the text
    // before.
    EXPECT_FALSE(DeflateCompression::Decompress("AAAA"));
}

// A persisted asset that notes when it loads.
class NotingData : public state::GameLocalSyncData {
public:
    using GameLocalSyncData::GameLocalSyncData;
    void OverriderData(const std::any&) override {}
    void LoadData() override { loads->push_back(name()); }
    void SaveData() override {}
    // Must be set before LoadData runs, which writes through it without a check; the test owns the
    // vector.
    std::vector<std::string>* loads = nullptr;  // where the loads are noted
};

TEST_F(PersistentDataUtilitiesTest, TheLoadingStepLoadsItsRecordsFromTheLastToTheFirst) {
    std::vector<std::string> loads;
    auto* manager = engine::GameObject::Create("Loading")->AddComponent<state::GameLocalSyncDataManager>();
    for (const char* name : {"player", "remote", "feature"}) {
        auto* data = engine::AssetDatabase::Create<NotingData>(name);
        data->loads = &loads;
        manager->m_GameLocalSyncData.push_back(data);
    }
    // The empty entry stands last and is therefore visited first: it must be skipped without
    // stopping the others or holding the progress below 1.
    manager->m_GameLocalSyncData.push_back(nullptr);
    manager->Initialization();
    EXPECT_EQ(loads, (std::vector<std::string>{"feature", "remote", "player"}));
    EXPECT_EQ(manager->GetProgress(), 1.0f);
}

}  // namespace
