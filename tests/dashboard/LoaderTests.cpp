/*
 * Covers the ways the dashboard gets loaded: at start from the stored developer flag, and at run
 * time from the code window. A code goes from the scripted GUI into BecomeDeveloperGUI, which on a
 * match stores the flag, loads the dashboard and sends the build message to data assets and to
 * roots of the persistent scene. The tests also pin down what stays untouched when the code is
 * wrong, the load fails or the settings file cannot be read. Preferences, settings and the GUI
 * backend are static, so they must be set before the step that reads them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "DashboardFixture.h"
#include "dashboard/Builder/IDevFunc_Build_DataAsset.h"
#include "dashboard/Builder/IDevFunc_Build_PersistentRoot.h"
#include "dashboard/Settings/DashboardSettings.h"
#include "dashboard/Unlock/BecomeDeveloperGUI.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/ui/GUI.h"
#include "engine/display/Screen.h"
#include "engine/ui/ScriptedGui.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace dashboard;
using platform::PlayerPrefs;

namespace {

// A data asset with developer entries, as the game's data assets have.
class CheatsSO : public engine::DataAsset, public IDevFunc_Build_DataAsset {
public:
    int builds = 0;
    void DevFunc_Build_DataAsset() override {
        // Counted before the element is requested, so the call shows up even if no element comes
        // back.
        ++builds;
        if (auto content = Dashboard::Element<Dashboard_Button>()) content->SetID("Unlock All Car").Register();
    }
};

// Stands in for a component on a persistent root. It counts the call before it throws, so a
// failing entry can still be seen to have been reached.
class RootEntries : public engine::Component, public IDevFunc_Build_PersistentRoot {
public:
    bool fail = false;
    int builds = 0;
    void DevFunc_Build_PersistentRoot() override {
        ++builds;
        if (fail) throw std::runtime_error("broken root");
    }
};

}  // namespace

class LoaderTest : public DashboardFixture {
protected:
    void SetUp() override {
        DashboardFixture::SetUp();
        gui = std::make_shared<engine::ScriptedGui>();
        engine::GUI::SetBackend(gui);
        // Sets the access code directly, so the unlock tests do not depend on a settings file.
        DashboardSettings::Set({"pelzu947", DashboardSettings::DefaultScreenshotPath()});
    }
    void TearDown() override {
        // The backend is static and would otherwise keep this test's scripted GUI in use after the
        // test.
        engine::GUI::SetBackend(nullptr);
        DashboardFixture::TearDown();
    }
    // Counts manager objects, since IsExist alone could not tell one dashboard from two.
    static int Dashboards() {
        return static_cast<int>(engine::GameObject::FindObjectsOfType<DashboardManager>(true).size());
    }
    // Opens the window on a popup, types the code and presses "Enter".
    engine::GameObject* EnterCode(const std::string& code) {
        engine::GameObject* popup = engine::GameObject::Create("SettingsPopup");
        BecomeDeveloperGUI::Show(popup);
        // The window has to be drawn once before text can go into its field, and the text needs a
        // frame of its own before the button is pressed. The last two frames let the press be
        // handled and the component be removed from the popup.
        Frame();
        gui->Type(code);
        Frame();
        gui->Press("Enter");
        Frames(2);
        return popup;
    }
    std::shared_ptr<engine::ScriptedGui> gui;
};

TEST_F(LoaderTest, AnyNonZeroDeveloperFlagLoadsTheDashboardAtStartOnce) {
    for (int flag : {0, 1, 2, -1}) {
        // The reset gives each flag a fresh engine, so a dashboard loaded for one value cannot
        // count for the next. The flag must be stored before Initialization, which reads it.
        engine::Engine::Reset(std::make_unique<engine::ManualClock>());
        PlayerPrefs::SetInt("IsDeveloper", flag);
        BecomeDeveloperGUI::Initialization();
        // The repeated call must find the dashboard already there: for flags 1, 2 and -1 the count
        // stays at 1, and for 0 it stays at 0.
        BecomeDeveloperGUI::Initialization();
        EXPECT_EQ(Dashboard::IsExist(), flag != 0) << flag;
        EXPECT_EQ(Dashboards(), flag != 0 ? 1 : 0) << flag;
    }
}

TEST_F(LoaderTest, TheLoadedDashboardPersistsAndStartsItsPanelAndConsole) {
    PlayerPrefs::SetInt("IsDeveloper", 1);
    BecomeDeveloperGUI::Initialization();
    ASSERT_TRUE(Dashboard::IsExist());
    EXPECT_EQ(manager()->gameObject()->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(view()->menuDictionary().size(), 3u);
    EXPECT_NE(DashboardInstance::LogView(), nullptr);
}

TEST_F(LoaderTest, AFailedLoadReleasesItsHandleAndTheNextStartTriesAgain) {
    engine::Addressables::Simulate(DashboardInstance::kTemplateKey, {1, std::string("missing bundle"), std::nullopt});
    DashboardInstance::Initialization();
    EXPECT_FALSE(Dashboard::IsExist());
    EXPECT_EQ(Dashboards(), 0);
    // The reset plays the part of a new start. The second Initialization must load normally, so
    // the failed one may leave nothing behind that blocks it.
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
    DashboardInstance::Initialization();
    EXPECT_TRUE(Dashboard::IsExist());
}

TEST_F(LoaderTest, TheWindowIsCentredAndSizedFromTheScreen) {
    engine::Screen::SetResolution(1000, 2000);
    engine::GameObject* popup = engine::GameObject::Create("SettingsPopup");
    BecomeDeveloperGUI::Show(popup);
    Frame();
    const engine::ScriptedGui::DrawnWindow* window = gui->window(0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title, "");
    // On the 1000 by 2000 screen the window takes 0.75 of the width, 750, and 0.15 of the height,
    // 300. Centring gives x = (1000 - 750) / 2 = 125 and y = (2000 - 300) / 2 = 850.
    EXPECT_FLOAT_EQ(window->rect.x, 125.0f);
    EXPECT_FLOAT_EQ(window->rect.y, 850.0f);
    EXPECT_FLOAT_EQ(window->rect.width, 750.0f);
    EXPECT_FLOAT_EQ(window->rect.height, 300.0f);
    EXPECT_TRUE(window->draggable);
    const auto& field = window->controls[3];  // space, row, flexible space, field
    ASSERT_EQ(field.kind, engine::ScriptedGui::ControlKind::TextField);
    EXPECT_EQ(field.style.fontSize, 30);
    // The field is sized from the window, not the screen: 0.7 of 750 is 525, and 0.45 of 300 is
    // 135.
    EXPECT_FLOAT_EQ(field.style.fixedWidth, 525.0f);
    EXPECT_FLOAT_EQ(field.style.fixedHeight, 135.0f);

    // The drag moves x from 125 to 25. The second frame matters: a window centred anew on each
    // draw would be back at 125.
    gui->DragBy({-100, 40});
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(gui->window(0)->rect.x, 25.0f) << "dragged, and the component keeps the place";
}

TEST_F(LoaderTest, TheRightCodeUnlocksLoadsAndBroadcastsAndASecondUnlockDuplicatesNothing) {
    // The asset must exist before the code is entered, because the unlock sends the build message
    // straight away.
    auto* cheats = engine::AssetDatabase::Create<CheatsSO>("CheatsSO");
    engine::GameObject* popup = EnterCode("pelzu947");
    EXPECT_EQ(PlayerPrefs::GetInt("IsDeveloper"), 1);
    ASSERT_TRUE(Dashboard::IsExist());
    EXPECT_EQ(cheats->builds, 1);
    EXPECT_EQ(view()->Menu("Default")->elements.size(), 1u);
    EXPECT_EQ(popup->GetComponent<BecomeDeveloperGUI>(), nullptr) << "the window closed";

    // Roots of the persistent scene get the message; a failing one does not stop the next.
    engine::GameObject* broken = engine::GameObject::Create("Broken");
    broken->AddComponent<RootEntries>()->fail = true;
    engine::Object::DontDestroyOnLoad(broken);
    engine::GameObject* working = engine::GameObject::Create("Working");
    auto* entries = working->AddComponent<RootEntries>();
    engine::Object::DontDestroyOnLoad(working);
    // The second unlock sends the message again. The asset has now been built twice, the two new
    // roots once each. Its button registers under the same ID as before, so the group still holds
    // one element.
    EnterCode("pelzu947");
    EXPECT_EQ(Dashboards(), 1);
    EXPECT_EQ(broken->GetComponent<RootEntries>()->builds, 1);
    EXPECT_EQ(entries->builds, 1);
    EXPECT_EQ(cheats->builds, 2);
    EXPECT_EQ(view()->Menu("Default")->elements.size(), 1u);
}

TEST_F(LoaderTest, ANearMissCodeClosesTheWindowSilently) {
    // The comparison is exact: a trailing space, other letter case, a missing last character and
    // no text at all are refused alike. A refusal closes the window, logs nothing and does not
    // even create the preference key.
    for (const char* code : {"pelzu947 ", "PELZU947", "pelzu94", ""}) {
        engine::ScopedLogCapture capture;
        engine::GameObject* popup = EnterCode(code);
        EXPECT_EQ(popup->GetComponent<BecomeDeveloperGUI>(), nullptr) << code;
        EXPECT_FALSE(Dashboard::IsExist()) << code;
        EXPECT_FALSE(PlayerPrefs::HasKey("IsDeveloper")) << code;
        EXPECT_TRUE(capture->Entries().empty()) << code;
    }
}

TEST_F(LoaderTest, TheShippedSettingsHoldTheAccessCode) {
    // Reads the file from the source tree without passing it to Set, so the check is on the
    // shipped content and not on the values from SetUp.
    const DashboardSettings shipped =
        DashboardSettings::Read(std::filesystem::path(RACER_SOURCE_DIR) / "content/dashboard/DashboardSettings.json");
    EXPECT_EQ(shipped.accessCode, "pelzu947");
    EXPECT_EQ(shipped.screenshotPath.filename(), "SavedScreen.png");
}

TEST_F(LoaderTest, WithoutASettingsFileNoCodeUnlocks) {
    // The capture must start before Read, which logs the error while it falls back to the
    // defaults.
    engine::ScopedLogCapture capture;
    DashboardSettings::Set(DashboardSettings::Read("/nonexistent/DashboardSettings.json"));
    EXPECT_TRUE(capture->Contains(engine::LogType::Error,
                                  "Dashboard: cannot read /nonexistent/DashboardSettings.json, using defaults"));
    EnterCode("");
    EXPECT_FALSE(Dashboard::IsExist());
}
