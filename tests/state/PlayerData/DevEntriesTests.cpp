/*
 * Works the developer dashboard's entries and checks what they change in the game state. Loading
 * the player root registers the entries if a dashboard already exists, so tests call LoadDashboard
 * before LoadData; one test takes the other order and builds the entries by explicit calls.
 * Entries are found by group and id, and their effects show up in the records, PlayerPrefs,
 * analytics events, the log and toasts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "ads/Core/Ads/IAdService.h"
#include "ads/InAppAdvertising/IAAController.h"
#include "app/dashboard/DevDashboardTemplate.h"
#include "dashboard/Elements/Dashboard_Button.h"
#include "dashboard/Elements/Dashboard_Input.h"
#include "dashboard/Elements/Dashboard_InputSelection.h"
#include "dashboard/Manager/DashboardInstance.h"
#include "dashboard/View/DevDashboardView.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "platform/adnetwork_a/MaxClient.h"
#include "services/Core/SdkDebugger/CanvasSdkDebugger.h"
#include "services/Core/SdkDebugger/CanvasSdkDebuggerTemplate.h"
#include "state/LevelCollection/LevelCollectionSO.h"
#include "state/Notifications/NotificationManager.h"
#include "state/Seams/SimpleNotificationHook.h"
#include "state/support/StateFixture.h"

using dashboard::Dashboard_Button;
using dashboard::Dashboard_Input;
using dashboard::Dashboard_InputSelection;
using dashboard::DashboardInstance;
using state::FinanceType;

namespace {

class RecordingToast : public state::ISimpleNotification {
public:
    void Show(std::string_view message, float offset) override {
        // The view is copied into a string, because its text may be gone once the call returns.
        shown.emplace_back(std::string(message), offset);
    }
    std::vector<std::pair<std::string, float>> shown;  // every toast in order
};

// Only the banner matters here; the rest answers "not ready".
class BannerService : public Morvik::Advertisement::IAdService {
public:
    void Init() override {}
    bool IsInterstitialReady() const override { return false; }
    bool ShowInterstitial(std::string_view, std::function<void()>) override { return false; }
    bool IsRewardedVideoReady() const override { return false; }
    void ShowRewardedVideo(std::string_view, std::function<void()>) override {}
    // Answers from the flag that ShowBanner and HideBanner set, so the advert controller meets a
    // banner that reacts to its calls.
    bool IsBannerShowing() const override { return showing; }
    void ShowBanner() override {
        calls.emplace_back("ShowBanner");
        showing = true;
    }
    void HideBanner() override {
        calls.emplace_back("HideBanner");
        showing = false;
    }
    void DestroyBanner() override {}

    bool showing = false;
    std::vector<std::string> calls;
};

// The game-state assets with the shipped dashboard template in the catalogue. The game-play asset is
// left out of the player root: its entries are its own.
class DevEntriesTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        // The scripted source is given no input here; the tests work the entries through direct
        // calls.
        engine::Input::SetSource(std::make_shared<engine::ScriptedInputSource>());
        app::dashboard::RegisterDevDashboardTemplate();
        player->m_GamePlayData = nullptr;
        state::SimpleNotificationHook::Install(&toast);
    }
    void TearDown() override {
        // The hook points at a fixture member, so it is removed before that member is destroyed.
        state::SimpleNotificationHook::Uninstall(&toast);
        StateFixture::TearDown();
    }

    // Tests use this before loading the player data when they want loading to register the
    // entries. The frame lets the dashboard come up before its view is used.
    static void LoadDashboard() {
        DashboardInstance::Initialization();
        Frame();
    }
    // The ids of a group's entries in the order they were added.
    static std::vector<std::string> Ids(const std::string& group) {
        std::vector<std::string> ids;
        // A group without a menu gives an empty list, the same as a menu without entries.
        if (const dashboard::DashboardMenuElement* menu = DashboardInstance::View()->Menu(group))
            for (const auto& element : menu->elements) ids.push_back(element->id);
        return ids;
    }
    template <class T>
    static T* Entry(const std::string& group, const std::string& id) {
        const dashboard::DashboardMenuElement* menu = DashboardInstance::View()->Menu(group);
        // Null stands for a missing group, a missing id or an entry of another kind, since the
        // cast fails for the last.
        return menu ? dynamic_cast<T*>(menu->Find(id)) : nullptr;
    }
    // Types the text into the entry's field and submits it.
    template <class T>
    static void Submit(T* entry, const std::string& text) {
        // The text goes in first because the entry reads its field when it is submitted.
        entry->input->SetText(text);
        entry->Submit();
    }
    int32_t Amount(FinanceType type) const { return finance->GetFinanceElement(type)->Value(); }

    RecordingToast toast;
};

// The order matters: the tests compare these lists exactly with what Ids returns, so an entry that
// is added or moved has to change here too.
const std::vector<std::string> kDefaultIds = {"SetSession1", "SetLevelStreetRacing", "Add Finance",
                                              "Toggle Ads", "ShowAdVisual", "Toggle 1v1", "Copy Instance Id",
                                              "SentTestNotification"};
const std::vector<std::string> kGameIds = {"ShowPlayerData"};

TEST_F(DevEntriesTest, LoadingRegistersTheEntriesOfEachKindInTheirOrder) {
    LoadDashboard();
    player->LoadData();
    EXPECT_EQ(Ids("Default"), kDefaultIds) << "game info binds first, then the player root adds its own";
    EXPECT_EQ(Ids("Game"), kGameIds);

    struct Kind {
        std::string group;
        std::string id;
        std::type_index kind;
    };
    // The order here carries no meaning, since each entry is looked up by its id.
    const std::vector<Kind> kinds = {
        {"Default", "SetSession1", typeid(Dashboard_Button)},
        {"Default", "SetLevelStreetRacing", typeid(Dashboard_Input)},
        {"Default", "Add Finance", typeid(Dashboard_InputSelection)},
        {"Default", "Toggle Ads", typeid(Dashboard_Button)},
        {"Default", "ShowAdVisual", typeid(Dashboard_Button)},
        {"Default", "Toggle 1v1", typeid(Dashboard_Button)},
        {"Default", "Copy Instance Id", typeid(Dashboard_Button)},
        {"Game", "ShowPlayerData", typeid(Dashboard_Button)},
        {"Default", "SentTestNotification", typeid(Dashboard_Button)},
    };
    for (const Kind& expected : kinds) {
        const dashboard::BaseElementDashboard* element =
            DashboardInstance::View()->Menu(expected.group)->Find(expected.id);
        ASSERT_NE(element, nullptr) << expected.id;
        // Applying typeid to the dereferenced pointer gives the entry's actual class, so a derived
        // class would not pass as its base. The null assertion has to come first.
        EXPECT_EQ(std::type_index(typeid(*element)), expected.kind) << expected.id;
    }
    auto* finance = Entry<Dashboard_InputSelection>("Default", "Add Finance");
    EXPECT_EQ(finance->buttonContent->text(), "Add");
    EXPECT_EQ(finance->currentSelection->text(), "Cash");
}

TEST_F(DevEntriesTest, WithoutADashboardLoadingRegistersNothingAndDeveloperModeAddsTheEntriesOnce) {
    player->LoadData();
    // Opening the dashboard after the load does not bring the entries in later; the empty group
    // below shows it.
    LoadDashboard();
    EXPECT_TRUE(Ids("Default").empty());
    // The second pass repeats the calls on filled menus, and the exact lists below show that
    // nothing is added twice. Game info goes before the player root, which gives the same order as
    // loading.
    for (int pass = 0; pass < 2; ++pass) {
        gameInfo->DevFunc_Build_DataAsset();
        player->DevFunc_Build_DataAsset();
    }
    EXPECT_EQ(Ids("Default"), kDefaultIds);
    EXPECT_EQ(Ids("Game"), kGameIds);
}

TEST_F(DevEntriesTest, SetLevelStreetRacingTakesAnIntegerAndOpensTheLevelAtOnce) {
    LoadDashboard();
    player->LoadData();
    // Starting a race puts the street mode into its replay state, which the entry then has to end.
    street->StartRace();
    ASSERT_TRUE(street->IsReplay());
    auto* entry = Entry<Dashboard_Input>("Default", "SetLevelStreetRacing");
    ASSERT_NE(entry, nullptr);

    // An accepted number sets the level, clears the unlock time and so ends the replay state, and
    // leaves the field empty for the next text.
    Submit(entry, "7");
    EXPECT_EQ(street->Data()->Level, 7);
    EXPECT_EQ(street->Data()->TimeUnlockNewLevel, 0);
    EXPECT_FALSE(street->IsReplay());
    EXPECT_EQ(entry->input->text(), "");

    // The new race moves level 7 to 8 and sets an unlock time, so a rejected text that still wrote
    // something would show in one of the two values.
    street->StartRace();
    const int64_t locked = street->Data()->TimeUnlockNewLevel;
    // None of these is an integer as a whole; "7.5" must not be read as 7.
    for (const char* text : {"seven", "", "7.5"}) {
        Submit(entry, text);
        EXPECT_EQ(street->Data()->Level, 8) << text;
        EXPECT_EQ(street->Data()->TimeUnlockNewLevel, locked) << text;
    }
}

TEST_F(DevEntriesTest, AddFinanceCreditsTheChosenCurrencyAsDebug) {
    LoadDashboard();
    player->LoadData();
    // Drops what was recorded up to here, so the events counted below come from the entry.
    fakes.backend->ClearCalls();
    auto* entry = Entry<Dashboard_InputSelection>("Default", "Add Finance");
    ASSERT_NE(entry, nullptr);

    Submit(entry, "250");
    entry->NextSelection();
    // The choice is now Nitro. The texts "x" and "-3" that follow leave it at 40: a negative
    // amount is refused, not subtracted.
    Submit(entry, "40");
    Submit(entry, "x");
    Submit(entry, "-3");
    entry->NextSelection();
    Submit(entry, "5");
    entry->NextSelection();
    EXPECT_EQ(entry->currentSelection->text(), "Cash") << "after the last choice comes the first";
    // Back on Cash, so its total becomes 250 + 1 = 251.
    Submit(entry, "1");

    EXPECT_EQ(Amount(FinanceType::Cash), 251);
    EXPECT_EQ(Amount(FinanceType::Nitro), 40);
    EXPECT_EQ(Amount(FinanceType::Shield), 5);
    const std::vector<Event> cash = EventsNamed("hard_currency");
    // Four amounts were accepted, but two events carry this name, one for each Cash credit; those
    // for Nitro and Shield are not among them.
    ASSERT_EQ(cash.size(), 2u);
    EXPECT_EQ(cash[0], (Event{"hard_currency", "action_name=_in", "group_placement=debug", "currency=cash",
                              "placement=debug", "value=250", "action_type=_action"}));
}

TEST_F(DevEntriesTest, ToggleAdsFlipsTheSavedFlagWithItsToastAndTheBanner) {
    platform::MaxClient::InstallFake();
    BannerService service;
    Morvik::Advertisement::IAdService::Register(&service);
    LoadDashboard();
    player->LoadData();
    // The links are set between BeginBuild and EndBuild, so the controller has them before its
    // start runs in the next frame.
    engine::Engine::BeginBuild();
    auto* policy = engine::GameObject::Create("IAAController")->AddComponent<Kestrun::IAAController>();
    policy->removeAdSO = gameInfo;
    policy->adConfigSO = gameInfo;
    engine::Engine::EndBuild();
    Frame();
    fakes.backend->ClearCalls();
    auto* entry = Entry<Dashboard_Button>("Default", "Toggle Ads");
    ASSERT_NE(entry, nullptr);

    entry->Click();
    EXPECT_TRUE(gameInfo->IsRemoveAds());
    // The player's record is checked as well as the asset, because the record is what gets saved.
    EXPECT_TRUE(player->Data()->GameInfoData()->RemoveAds().Value());
    entry->Click();
    EXPECT_FALSE(gameInfo->IsRemoveAds());
    EXPECT_EQ(toast.shown,
              (std::vector<std::pair<std::string, float>>{{"Hide Ads", 160.0f}, {"Show Ads", 160.0f}}));
    // This list is not cleared before the clicks, so it also shows that the controller's start
    // neither showed nor hid the banner.
    EXPECT_EQ(service.calls, (std::vector<std::string>{"HideBanner", "ShowBanner"}));
    EXPECT_EQ(PropertyValues("status_remove_ads"), (std::vector<std::string>{"true", "false"}));
}

TEST_F(DevEntriesTest, Toggle1v1FlipsTheSwitchStoresItAndPressedTwiceRestoresBoth) {
    LoadDashboard();
    player->LoadData();
    auto* entry = Entry<Dashboard_Button>("Default", "Toggle 1v1");
    ASSERT_NE(entry, nullptr);
    entry->Click();
    EXPECT_TRUE(state::LevelCollectionSO::OverrideDisable1v1Mode());
    // The fallback of -1 tells a stored 0 apart from a key that was not written; the second click
    // needs that difference.
    EXPECT_EQ(platform::PlayerPrefs::GetInt("Disable1v1", -1), 1);
    entry->Click();
    EXPECT_FALSE(state::LevelCollectionSO::OverrideDisable1v1Mode());
    EXPECT_EQ(platform::PlayerPrefs::GetInt("Disable1v1", -1), 0);
    EXPECT_EQ(toast.shown, (std::vector<std::pair<std::string, float>>{{"Disable 1v1 Mode", 160.0f},
                                                                       {"Enable 1v1 Mode", 160.0f}}));
}

TEST_F(DevEntriesTest, ShowAdVisualOpensTheSdkCanvas) {
    // The canvas template is registered up front so that the click can build the canvas; the null
    // check below shows that none existed before it.
    Morvik::CanvasSdkDebuggerTemplate::RegisterResource();
    LoadDashboard();
    player->LoadData();
    auto* entry = Entry<Dashboard_Button>("Default", "ShowAdVisual");
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(Morvik::CanvasSdkDebugger::Instance(), nullptr);
    entry->Click();
    ASSERT_NE(Morvik::CanvasSdkDebugger::Instance(), nullptr);
    EXPECT_TRUE(Morvik::CanvasSdkDebugger::Instance()->activeSelf());
}

TEST_F(DevEntriesTest, ShowPlayerDataLogsTheIndentedRecord) {
    LoadDashboard();
    player->LoadData();
    // Puts a recognisable number into the record, so the check for "1234" shows that the compared
    // text holds current data.
    finance->IncreaseFinance(FinanceType::Cash, 1234, "p", "g");
    auto* entry = Entry<Dashboard_Button>("Game", "ShowPlayerData");
    ASSERT_NE(entry, nullptr);
    engine::ScopedLogCapture log;
    entry->Click();
    // The expected text comes from the game's own JSON writer, so the layout has to match as well
    // as the values.
    const std::string json = platform::JsonRecords::Write(*player->Data());
    EXPECT_NE(json.find("1234"), std::string::npos);
    EXPECT_TRUE(log->Contains(engine::LogType::Log, json));
}

TEST_F(DevEntriesTest, SetSession1ResetsTheSessionCountWithItsToast) {
    LoadDashboard();
    player->LoadData();
    // The count starts away from 1, so the reset has something to change.
    gameInfo->Data()->SetSession(5);
    auto* entry = Entry<Dashboard_Button>("Default", "SetSession1");
    ASSERT_NE(entry, nullptr);
    entry->Click();
    EXPECT_EQ(gameInfo->Session(), 1);
    EXPECT_EQ(toast.shown, (std::vector<std::pair<std::string, float>>{{"Current sesson: 1", 160.0f}}));
}

TEST_F(DevEntriesTest, SentTestNotificationFlipsTheTestNotificationWithItsToast) {
    LoadDashboard();
    player->LoadData();
    auto* entry = Entry<Dashboard_Button>("Default", "SentTestNotification");
    ASSERT_NE(entry, nullptr);
    // The entry flips a static flag, so the test needs no notification manager in the scene; a
    // second click must restore it.
    entry->Click();
    EXPECT_TRUE(state::NotificationManager::testNoti());
    entry->Click();
    EXPECT_FALSE(state::NotificationManager::testNoti());
    EXPECT_EQ(toast.shown, (std::vector<std::pair<std::string, float>>{{"Send Test Noti", 160.0f},
                                                                      {"Cancel Test Noti", 160.0f}}));
}

}  // namespace
