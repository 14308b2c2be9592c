/*
 * Checks how the remote configuration record is loaded from storage, overridden by backend values
 * and then read by the ad, dashboard and user-segment code. The tests load the record before
 * overriding it; Override then activates a set of values on the fake backend and passes that
 * backend to OverriderData. An integer or bid-floor text that cannot be read leaves its member
 * alone, while rate levels fall back to their defaults. The update event comes after the members
 * and the mirrored preferences are set, and the segment tests at the end depend on it to see the
 * game information change its table.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/dashboard/DevDashboardTemplate.h"
#include "dashboard/Elements/Dashboard_Button.h"
#include "dashboard/Manager/DashboardInstance.h"
#include "dashboard/View/DevDashboardView.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "platform/backend/LocalBackendClient.h"
#include "state/GameInfo/UserSegmentationDataSO.h"
#include "state/RemoteConfig/RemoteBackend.h"
#include "state/support/StateFixture.h"

using state::GameRemoteDataSO;
using state::RemoteData;

class GameRemoteDataTest : public StateFixture {
protected:
    static constexpr const char* kRemoteKey = "remote_data";

    void SetUp() override {
        StateFixture::SetUp();
        remote = engine::AssetDatabase::Create<GameRemoteDataSO>("GameRemoteDataSO");
        remote->m_Path = kRemoteKey;
    }
    // Loads the record, then overrides it with these backend values.
    void LoadAndOverride(const std::map<std::string, std::string>& values) {
        remote->LoadData();
        Override(values);
    }
    // Needs a loaded record. Each call stands for a complete new set of backend values: a key left
    // out counts as absent, even if the previous call served it.
    void Override(const std::map<std::string, std::string>& values) {
        ServeActive(*fakes.backend, values);
        remote->OverriderData(RemoteConfigOf(*fakes.backend));
    }
    // Dereferences without a check, so it may be used only after LoadData has made the record.
    RemoteData& data() const { return *remote->Data(); }

    GameRemoteDataSO* remote = nullptr;
};

// With nothing stored, one LoadData creates the record and also writes it back. The expected text
// pins the member order, the two nulls and the default numbers, so a new or moved member has to be
// changed here too. Loading alone must not touch the mirrored preferences; only an override writes
// those.
TEST_F(GameRemoteDataTest, WithoutASaveTheDefaultsAreSavedAndTheAssetRegisters) {
    EXPECT_FALSE(remote->IsDataFetched());
    remote->LoadData();
    EXPECT_EQ(Stored(kRemoteKey), R"({
  "count_adsDie": 2,
  "interstitialAds_Interval": 30,
  "interstitialAds_MinLevel": 1,
  "levelRateData": null,
  "lv_adsDie": 1,
  "rateLevels": [
    9,
    20,
    40
  ],
  "levelUnlockNitroTournament": 8,
  "needInternetNitro": 1,
  "levelUnlockStreetRacing": 10,
  "GarageDefaultLayout": 0,
  "levelUnlockNitro": 2,
  "levelUnlockShield": 3,
  "levelTriggerRemoveAds": 3,
  "enableUserSegmentation": 0,
  "enableCustomLevel_Tolvo": 0,
  "enablePushNoti": 0,
  "bidFloor": null
})");
    EXPECT_TRUE(remote->IsDataFetched());
    EXPECT_EQ(Morvik::IRemoteConfig::Global(), remote);
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("enablePushNoti"));
}

// The saved list has to replace the default 9, 20, 40 and not be appended to it, which would give
// five levels here. The second round of save, enable and load checks that the list does not grow
// on later loads either.
TEST_F(GameRemoteDataTest, ASavedRecordReadsBackWithItsOwnRateLevels) {
    Store(
        kRemoteKey,
        R"({"count_adsDie": 5, "rateLevels": [3, 12], "bidFloor": {"enable": true, "ids": [{"ids": ["a"]}]}})");
    remote->LoadData();
    EXPECT_EQ(data().count_adsDie, 5);
    EXPECT_EQ(data().rateLevels, (std::vector<int32_t>{3, 12}));
    ASSERT_TRUE(data().bidFloor);
    EXPECT_EQ(data().bidFloor->ids.at(0).ids, (std::vector<std::string>{"a"}));

    remote->SaveData();
    remote->OnObjectEnabled();
    remote->LoadData();
    EXPECT_EQ(data().rateLevels, (std::vector<int32_t>{3, 12}));
}

// LoadData is deliberately left out, so there is no record: the save must log an error and leave
// the storage key unwritten.
TEST_F(GameRemoteDataTest, SavingWithoutARecordIsLogged) {
    engine::ScopedLogCapture log;
    remote->SaveData();
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "gameRemoteData == null"));
    EXPECT_EQ(Stored(kRemoteKey), "<none>");
}

// Surrounding white space and a sign are accepted, but a fraction is refused even when it is
// whole, as in 4.0. The range limits are exact: -2147483648 is read, while 2147483648 is one above
// the largest int32_t and leaves the member as it was.
TEST_F(GameRemoteDataTest, AnIntegerReplacesAMemberOnlyWhenTheWholeTextReadsAsOne) {
    struct Case {
        std::string text;
        std::optional<int32_t> read;  // none: the member keeps its value
    };
    const std::vector<Case> cases{{"4", 4},
                                  {" 4 ", 4},
                                  {"+4", 4},
                                  {"-4", -4},
                                  {"\t12\n", 12},
                                  {"4.5", {}},
                                  {"4.0", {}},
                                  {"x", {}},
                                  {"4x", {}},
                                  {"", {}},
                                  {"   ", {}},
                                  {"2147483648", {}},
                                  {"-2147483648", INT32_MIN}};
    // Three members stand in for the integer keys; the member pointer lets one loop set and check
    // whichever is being tried.
    const std::vector<std::pair<std::string, int32_t RemoteData::*>> keys{
        {"count_adsDie", &RemoteData::count_adsDie},
        {"levelUnlockStreetRacing", &RemoteData::levelUnlockStreetRacing},
        {"enableUserSegmentation", &RemoteData::enableUserSegmentation}};
    remote->LoadData();
    for (const auto& [key, member] : keys) {
        for (const Case& c : cases) {
            // Set again before every case because members survive from one override to the next.
            // No case reads as 7, so finding 7 afterwards means the text was refused.
            data().*member = 7;
            Override({{key, c.text}});
            EXPECT_EQ(data().*member, c.read.value_or(7)) << key << " from '" << c.text << "'";
        }
    }
}

// The text is split at each bar and every piece must be an integer. One bad or empty piece
// discards the whole text: "5||30" and "5|15|" both contain an empty piece, so they give 9, 20, 40
// and not the pieces that could be read.
TEST_F(GameRemoteDataTest, RateLevelsAreRebuiltFromTheirTextOrFallBackToTheDefaults) {
    struct Case {
        std::optional<std::string> text;  // none: the backend lacks the key
        std::vector<int32_t> levels;
    };
    const std::vector<Case> cases{{"5|15|30", {5, 15, 30}}, {"7", {7}},           {" 5 | 15 ", {5, 15}},
                                  {"5||30", {9, 20, 40}},   {"5|x", {9, 20, 40}}, {"5|15|", {9, 20, 40}},
                                  {"", {9, 20, 40}},        {{}, {9, 20, 40}}};
    // The saved levels differ from the defaults, so a failed text can be seen to fall back to 9,
    // 20, 40 and not to the saved 1, 2.
    Store(kRemoteKey, R"({"levelRateData": "1|2", "rateLevels": [1, 2]})");
    remote->LoadData();
    for (const Case& c : cases) {
        std::map<std::string, std::string> values;
        if (c.text) values["levelRateData"] = *c.text;
        Override(values);
        EXPECT_EQ(data().rateLevels, c.levels) << c.text.value_or("<no key>");
        // The raw text is stored even when its levels were refused, and an absent key stores an
        // empty text, not null.
        EXPECT_EQ(data().levelRateData, c.text.value_or("")) << "the text replaces the saved one";
    }
}

// A good text replaces the whole object, and an entry with an empty id list still counts as one of
// the two.
TEST_F(GameRemoteDataTest, BidFloorsAreReplacedByGoodJsonOnly) {
    LoadAndOverride({{"bidFloor", R"({"enable": true, "ids": [{"ids": ["u1", "u2"]}, {"ids": []}]})"}});
    ASSERT_TRUE(data().bidFloor);
    EXPECT_TRUE(data().bidFloor->enable);
    ASSERT_EQ(data().bidFloor->ids.size(), 2u);
    EXPECT_EQ(data().bidFloor->ids[0].ids, (std::vector<std::string>{"u1", "u2"}));

    // These fail in different ways: broken syntax, valid JSON with a wrongly typed member, an
    // array where an object is needed, and no text at all. The two entries read above must survive
    // each of them.
    for (const std::string bad : {"{not json", R"({"enable": "yes"})", "[1]", ""}) {
        Override({{"bidFloor", bad}});
        ASSERT_TRUE(data().bidFloor) << bad;
        EXPECT_EQ(data().bidFloor->ids.size(), 2u) << bad;
    }
}

TEST_F(GameRemoteDataTest, TheThreeSwitchesAreMirroredToPreferencesAtEveryOverride) {
    remote->LoadData();
    // 9 is a value no override here produces, so any other number found later proves that the
    // preference was written.
    for (const char* key : {"enablePushNoti", "enableCustomLevel_Tolvo", "GarageDefaultLayout"})
        platform::PlayerPrefs::SetInt(key, 9);
    Override({{"enablePushNoti", "1"}, {"enableCustomLevel_Tolvo", "abc"}});
    EXPECT_EQ(data().enablePushNoti, 1);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("enablePushNoti"), 1);
    // "abc" is refused and the member stays at its default 0, yet that 0 is still written over the
    // 9. The fallback of -1 tells a written 0 from a missing key.
    EXPECT_EQ(platform::PlayerPrefs::GetInt("enableCustomLevel_Tolvo", -1), 0) << "unchanged member written";
    EXPECT_EQ(platform::PlayerPrefs::GetInt("GarageDefaultLayout", -1), 0) << "absent key: member written";

    Override({{"GarageDefaultLayout", "2"}});
    EXPECT_EQ(remote->GetDefaultLayout(), 2);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("GarageDefaultLayout"), 2);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("enablePushNoti"), 1) << "the member kept its value";
}

// The listener reads the members and one preference at the moment of the event, so a value set
// after the event would show up as stale in the recorded text.
TEST_F(GameRemoteDataTest, EachOverrideRaisesOneUpdateAfterEveryMemberIsSet) {
    remote->LoadData();
    std::vector<std::string> seen;
    remote->OnRemoteConfigUpdate().Add([&] {
        seen.push_back(std::to_string(data().enablePushNoti) + " " + data().levelRateData.value_or("-") +
                       " " + std::to_string(data().bidFloor ? data().bidFloor->enable : false) + " " +
                       std::to_string(platform::PlayerPrefs::GetInt("GarageDefaultLayout", -1)));
    });
    Override({{"enablePushNoti", "1"},
              {"levelRateData", "3|4"},
              {"bidFloor", R"({"enable": true})"},
              {"GarageDefaultLayout", "1"}});
    Override({});
    // The second override serves no keys: the level text becomes empty, which leaves two spaces in
    // a row, while the switch, the bid floor and the layout keep their values. A null level text
    // would have shown as "-".
    EXPECT_EQ(seen, (std::vector<std::string>{"1 3|4 1 1", "1  1 1"}));

    // An argument that holds another type, or nothing, must neither throw nor raise the event.
    remote->OverriderData(std::any(42));
    remote->OverriderData(std::any());
    EXPECT_EQ(seen.size(), 2u) << "anything but the backend is ignored";
}

// These values are read from the backend by key and need no override. Before the load the backend
// must not even be asked, hence the call count of 0.
TEST_F(GameRemoteDataTest, RemoteValuesAreAskedOnlyOnceLoadedAndFallBackToTheDefault) {
    ServeActive(*fakes.backend, {{"ad_platform_provider", "max"}, {"interstitial_preload_buffer_size", ""}});
    EXPECT_EQ(remote->GetRemoteConfigData("ad_platform_provider", "d"), "d");
    EXPECT_EQ(fakes.backend->CallCount("GetValue"), 0u);

    remote->LoadData();
    EXPECT_EQ(remote->GetRemoteConfigData("ad_platform_provider", "d"), "max");
    // An empty backend value counts as missing, so the caller's default is returned.
    EXPECT_EQ(remote->GetRemoteConfigData("interstitial_preload_buffer_size", "4"), "4");
    EXPECT_EQ(remote->GetRemoteConfigData("unknown", ""), "");

    engine::ScopedLogCapture log;
    // A failing read is caught and logged, and the caller still receives its default.
    fakes.backend->FailNext("GetValue");
    EXPECT_EQ(remote->GetRemoteConfigData("ad_platform_provider", "d"), "d");
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "Error getting data: remote value unavailable"));
}

TEST_F(GameRemoteDataTest, TheAdPolicyReadsItsTwoValuesAsFloats) {
    // No record is loaded yet, so these calls must answer with the default numbers and not
    // dereference a missing record.
    EXPECT_EQ(remote->AdInterval(), 30.0f);
    EXPECT_EQ(remote->levelTriggerRemoveAds(), 3.0f);
    LoadAndOverride({{"interstitialAds_Interval", "45"}, {"levelTriggerRemoveAds", "-2"}});
    // Read through the interface, as ad code would, to check that the same numbers arrive there.
    // The negative level passes through without being clamped.
    const Kestrun::IAdRemote& ads = *remote;
    EXPECT_EQ(ads.AdInterval(), 45.0f);
    EXPECT_EQ(ads.levelTriggerRemoveAds(), -2.0f);
}

// Ties the shipped configuration file to the defaults in the code: changing a number in only one
// of them fails here. Comparing the written JSON covers all serialized members at once.
TEST_F(GameRemoteDataTest, TheShippedRemoteValuesGiveTheRecordsDefaults) {
    platform::LocalBackendOptions options;
    options.dataFolder = std::filesystem::temp_directory_path();
    options.defaultsFile = std::filesystem::path(RACER_SOURCE_DIR) / "content/remote_config.json";
    platform::LocalBackendClient local(options);
    local.Fetch(0, [](platform::TaskStatus) {});
    local.Activate({});
    remote->LoadData();
    // std::any matches only the exact type it stores, so the pointer is cast to the interface
    // first, as RemoteConfigOf does.
    remote->OverriderData(std::any(static_cast<platform::IBackendClient*>(&local)));

    RemoteData expected;
    // An override turns the null level text into an empty one, so the expected record has to
    // differ from a fresh one here.
    expected.levelRateData = "";
    expected.enablePushNoti = 1;  // the local game schedules its notifications
    EXPECT_EQ(platform::JsonRecords::Write(data()), platform::JsonRecords::Write(expected));
}

TEST_F(GameRemoteDataTest, ShowRemoteDataWritesTheRecordToTheLog) {
    engine::Input::SetSource(std::make_shared<engine::ScriptedInputSource>());
    // The template is registered before the dashboard is initialized, and a frame is run before
    // its view is asked for the button.
    app::dashboard::RegisterDevDashboardTemplate();
    dashboard::DashboardInstance::Initialization();
    Frame();
    remote->LoadData();
    auto* button = dashboard::DashboardInstance::View()->GetView<dashboard::Dashboard_Button>(
        "ShowRemoteData", "Game", engine::KeyCode::None);
    ASSERT_NE(button, nullptr);
    // Capturing starts only now, so nothing logged during setup or loading can satisfy the check.
    engine::ScopedLogCapture log;
    button->Click();
    EXPECT_TRUE(log->Contains(engine::LogType::Log, platform::JsonRecords::Write(data())));
}

// The game information follows the remote updates for the player's user segment.
class UserSegmentTest : public GameRemoteDataTest {
protected:
    // Builds two segment tables, index 0 and index 1, with different upgrade rewards, and connects
    // the player, the game information and the remote record.
    void SetUp() override {
        GameRemoteDataTest::SetUp();
        segments = engine::AssetDatabase::Create<state::UserSegmentationDataSO>("UserSegmentationDataSO");
        for (int32_t upgrade : {300, 600}) {
            auto table = std::make_shared<state::UserSegmentationData>();
            table->RewardAdsUpgrade = upgrade;
            segments->datas.push_back(table);
        }
        // Wired in the asset before it is enabled, as the scene does.
        auto info = std::make_unique<state::GameInfoDataSO>();
        info->SetName("GameInfoDataSO");
        info->m_UserSegmentationDataSO = segments;
        info->m_GameRemoteDataSO = remote;
        // The raw pointer is taken before ownership moves to the asset database, which leaves info
        // empty.
        gameInfo = info.get();
        engine::AssetDatabase::Add(std::move(info));
        player->m_GameInfoData = gameInfo;
    }
    // Compares table identity, not contents. The result is -1 when the record uses neither table,
    // as before any update has been followed.
    int32_t Segment() const {
        return gameInfo->Data()->UserSegmentData() == segments->datas[1]   ? 1
               : gameInfo->Data()->UserSegmentData() == segments->datas[0] ? 0
                                                                           : -1;
    }
    state::UserSegmentationDataSO* segments = nullptr;
};

// Segment 1 needs both a number above zero and the saved flag; any other combination gives segment
// 0. The text "x" is refused, which leaves a member that is not positive.
TEST_F(UserSegmentTest, SegmentOneNeedsRemoteSegmentationAndTheFirstRewardFlag) {
    struct Case {
        std::string segmentation;
        bool firstReward;
        int32_t segment;
    };
    for (const Case& c : std::vector<Case>{{"1", true, 1},
                                           {"5", true, 1},
                                           {"1", false, 0},
                                           {"0", true, 0},
                                           {"-1", true, 0},
                                           {"x", true, 0}}) {
        Store(kPlayerKey, std::string(R"({"GameInfoData": {"Fire_firstRewardCPA": )") +
                              (c.firstReward ? "true" : "false") + "}}");
        // The same assets serve all the cases, so this flag is cleared before the player record is
        // loaded again from the case's own save.
        gameInfo->IsInitialized = false;
        player->LoadData();
        remote->OnObjectEnabled();
        LoadAndOverride({{"enableUserSegmentation", c.segmentation}});
        EXPECT_EQ(Segment(), c.segment) << c.segmentation << " " << c.firstReward;
    }
}

// The flag and the value 1 would select segment 1 for an enabled asset, as the first case above
// shows, so -1 means the update was not followed.
TEST_F(UserSegmentTest, ADisabledAssetNoLongerFollowsTheUpdates) {
    Store(kPlayerKey, R"({"GameInfoData": {"Fire_firstRewardCPA": true}})");
    player->LoadData();
    gameInfo->OnDisable();
    LoadAndOverride({{"enableUserSegmentation", "1"}});
    EXPECT_EQ(Segment(), -1) << "the saved table stays";
}
