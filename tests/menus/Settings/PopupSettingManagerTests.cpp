/*
 * Opens the settings popup through the game's flow and checks that its controls act on the state
 * behind them. Open() queues the popup's flow element, runs a second of time and hands back the
 * component found on the screen. The tests then call the popup's handlers directly and compare its
 * public fields with PlayerPrefs, QualitySettings, the player data or the calls recorded by the
 * fake keyboard and web opener. Where a change is animated or passes through the flow, time has to
 * be run between the action and its check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/menus/MenuPopupTemplates.h"
#include "app/menus/SettingPopupTemplate.h"
#include "core/EventChannels/Channels.h"
#include "core/GameUtilities/SpeedUnitsUtility.h"
#include "dashboard/Unlock/BecomeDeveloperGUI.h"
#include "engine/core/AssetDatabase.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/SpriteAtlas.h"
#include "flow/ElementScripts/PopupSettingElement.h"
#include "flow/ElementScripts/SelectFlagElement.h"
#include "flow/Runtime/GameCommand.h"
#include "menus/Notifications/PopupNotificationController.h"
#include "menus/Pickers/SelectFlagManager.h"
#include "menus/Settings/PopupSettingManager.h"
#include "menus/Settings/WebPages.h"
#include "menus/support/MenusFixture.h"
#include "platform/keyboard/FakeOnScreenKeyboard.h"
#include "platform/web/FakeWebPageOpener.h"
#include "race/PlaceInfo/PlayerCarPlaceInfo.h"
#include "race/Roster/CountryDataSO.h"

namespace {

using menus::PopupSettingManager;
using Travion::PopupSettingElement;

// The settings popup opened through the game's flow, over a roster of two flags.
class PopupSettingTest : public MenusFixture {
protected:
    void SetUp() override {
        MenusFixture::SetUp();
        atlas = engine::AssetDatabase::Create<engine::SpriteAtlas>("Flags");
        // The sprites carry the same codes as the country list below, so a flag code leads to its
        // picture through atlas->GetSprite.
        for (const char* code : {"us", "de"})
            atlas->Add(&engine::AssetDatabase::FindOrCreate<engine::Sprite>(code));
        countries = engine::AssetDatabase::Create<race::CountryDataSO>("CountryDataSO");
        countries->flagCode = {"us", "de"};
        countries->m_Flag = atlas;
        countries->m_GameInfoData = gameInfo;
        app::menus::RegisterMenuPopupTemplates();
        // The flow starts last, once the popup templates are registered and the flag assets exist.
        StartFlow();
    }
    void TearDown() override {
        // Takes the hook off while the base fixture is still up, so that it can't carry over into
        // the next test.
        menus::PopupNotificationController::UninstallNoInternetHook();
        MenusFixture::TearDown();
    }

    // Gives null when the element has no screen after the second has run, so check the result
    // before using it.
    PopupSettingManager* Open() {
        Travion::GameCommand::Add<PopupSettingElement>().Build();
        Run(1.0);
        engine::GameObject* screen = ScreenOf<PopupSettingElement>();
        return screen ? screen->GetComponent<PopupSettingManager>() : nullptr;
    }
    // Releases the popup and waits out its hide animation.
    static void Close(PopupSettingManager& popup) {
        popup.ReleaseCanvas();
        Run(1.0);
    }

    engine::SpriteAtlas* atlas = nullptr;
    race::CountryDataSO* countries = nullptr;
};

TEST_F(PopupSettingTest, TheSwitchesOpenFromTheStoredVolumes) {
    // One value written under both volume keys, or no keys when stored is empty, with the state
    // expected of both switches.
    struct Case {
        std::optional<float> stored;
        bool on;
    };
    // Full volume is what counts as on here: 0.6 opens as off, although a dragged switch would
    // snap to on from 0.5. A missing value means on, 1.7 is treated like 1, and NaN, which fails
    // ordered comparisons, ends up as off.
    for (const Case& c : {Case{std::nullopt, true}, Case{0.0f, false}, Case{1.0f, true}, Case{0.6f, false},
                          Case{1.7f, true}, Case{std::numeric_limits<float>::quiet_NaN(), false}}) {
        // Clearing the keys makes the first case truly empty and keeps one case's volumes out of
        // the next.
        platform::PlayerPrefs::DeleteAll();
        if (c.stored) platform::PlayerPrefs::SetFloat("SFXVolume", *c.stored);
        if (c.stored) platform::PlayerPrefs::SetFloat("MusicVolume", *c.stored);
        PopupSettingManager* popup = Open();
        ASSERT_NE(popup, nullptr);
        // The -1 merely labels the case without a stored value in a failure message.
        EXPECT_EQ(popup->m_Music->m_IsActive, c.on) << c.stored.value_or(-1);
        EXPECT_EQ(popup->m_Sound->m_IsActive, c.on) << c.stored.value_or(-1);
        // The slider rests at an end and doesn't show the stored fraction: 0.6 gives 0 and 1.7
        // gives 1.
        EXPECT_FLOAT_EQ(popup->m_Music->m_Slider->value(), c.on ? 1.0f : 0.0f);
        Close(*popup);
    }
}

TEST_F(PopupSettingTest, ASwitchRaisesItsChannelAndStoresTheVolumeOnce) {
    PopupSettingManager* popup = Open();
    ASSERT_NE(popup, nullptr);
    // If opening again added the switch handlers a second time, one tap would record {0, 0} below
    // instead of {0}.
    popup->OnActive();  // a second opening of the same object
    std::vector<float> music, sound;
    // Listening starts after both openings, so the lists hold what the taps raise.
    popup->m_ChangeMusic->OnEventRaised.Add([&music](float v) { music.push_back(v); });
    popup->m_ChangeSound->OnEventRaised.Add([&sound](float v) { sound.push_back(v); });
    popup->m_Music->OnChangeByButton();
    // A switch raises its new state when its travel ends, hence the wait after a tap.
    Run(0.5);
    EXPECT_EQ(music, std::vector<float>{0.0f});
    // The fallback is the opposite of the expected value, so a key that was not written fails the
    // check. The sound check below does the same with 0 against 1.
    EXPECT_FLOAT_EQ(platform::PlayerPrefs::GetFloat("MusicVolume", 1.0f), 0.0f);
    popup->m_Sound->OnChangeByButton();
    Run(0.5);
    popup->m_Sound->OnChangeByButton();
    Run(0.5);
    EXPECT_EQ(sound, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(platform::PlayerPrefs::GetFloat("SFXVolume", 0.0f), 1.0f);
}

TEST_F(PopupSettingTest, TheQualityMarkerSlidesUnderTheLevelInForce) {
    // The index handed to the click, the level that should then be in force and the marker's x for
    // that level.
    struct Case {
        int32_t chosen;
        int32_t level;
        float x;
    };
    PopupSettingManager* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->m_QualityGraphic->anchoredPosition().x, 104.0f);  // the start-up level
    // Out-of-range choices are clamped: -2 becomes 0 and 9 becomes 3. Keep neighbouring cases on
    // different levels, because the check halfway through needs a marker that still has some way
    // to go.
    for (const Case& c : {Case{0, 0, -318.6f}, Case{1, 1, -105.4f}, Case{2, 2, 104.0f}, Case{3, 3, 315.6f},
                          Case{-2, 0, -318.6f}, Case{9, 3, 315.6f}}) {
        popup->OnClick_Quality(c.chosen);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.level);
        // The slide is still under way after 0.1 s and has arrived after 0.2 s.
        Run(0.1);
        EXPECT_NE(popup->m_QualityGraphic->anchoredPosition().x, c.x) << c.chosen;
        Run(0.1);
        EXPECT_FLOAT_EQ(popup->m_QualityGraphic->anchoredPosition().x, c.x) << c.chosen;
    }
    // An index without a marker place of its own gets the x of level 1, unlike a click, which
    // clamps to the nearest level.
    EXPECT_FLOAT_EQ(PopupSettingManager::QualityMarkerX(4), -105.4f);
    Close(*popup);
    // The level changes while the popup is closed, so the next opening has to read it from
    // QualitySettings instead of keeping the last click's level 3.
    engine::QualitySettings::SetQualityLevel(0);
    EXPECT_FLOAT_EQ(Open()->m_QualityGraphic->anchoredPosition().x, -318.6f);  // placed at once
}

TEST_F(PopupSettingTest, TenQuickTapsOpenTheAccessWindowOnceAndAPauseStartsOver) {
    PopupSettingManager* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Counts the windows on the popup's own object, which is where the taps add one.
    auto windows = [popup] {
        return popup->gameObject()->GetComponents<dashboard::BecomeDeveloperGUI>().size();
    };
    for (int tap = 0; tap < 9; ++tap) {
        popup->DeveloperDebug();
        Run(0.5);
    }
    // The loop has already run 0.5 s after the ninth tap, so the gap comes to 1.1 s and the next
    // tap counts as the first.
    Run(0.6);  // more than a second since the ninth tap
    popup->DeveloperDebug();
    EXPECT_EQ(popup->m_CountTap, 1);
    // Eight more taps bring the count from 1 to 9, one short of opening the window.
    for (int tap = 1; tap < 9; ++tap) {
        Run(0.5);
        popup->DeveloperDebug();
    }
    EXPECT_EQ(windows(), 0u);
    Run(0.5);
    popup->DeveloperDebug();
    EXPECT_EQ(popup->m_CountTap, 10);
    EXPECT_EQ(windows(), 1u);
    // Taps 11 to 15 still raise the count but add no second window.
    for (int tap = 0; tap < 5; ++tap) {
        Run(0.5);
        popup->DeveloperDebug();
    }
    EXPECT_EQ(popup->m_CountTap, 15);
    EXPECT_EQ(windows(), 1u);
}

TEST_F(PopupSettingTest, TheTypedNameIsStoredAndReachesTheNameTagAtRelease) {
    gameInfo->Data()->SetUserName("Ana");
    PopupSettingManager* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_InputField->text(), "Ana");
    popup->OnClick_EditName();
    EXPECT_TRUE(popup->m_InputField->isFocused());
    // Calling back() on an empty list is undefined, so the test stops here if the keyboard
    // recorded nothing.
    ASSERT_FALSE(fakes.keyboard->Calls().empty());
    EXPECT_EQ(fakes.keyboard->Calls().back().operation, "Open");
    EXPECT_EQ(fakes.keyboard->Calls().back().args.at(0), "");
    std::vector<std::string> tagged;
    // The event is reached through a static function and the listener refers to a local vector, so
    // the token is kept to remove it before the test ends.
    const auto token = race::PlayerCarPlaceInfo::updateName().Add(
        [&tagged](const std::string& name) { tagged.push_back(name); });
    popup->m_InputField->SetText("Bea");
    // Changing the text announces nothing yet; the name goes out once, when the popup is released.
    EXPECT_TRUE(tagged.empty());
    Close(*popup);
    race::PlayerCarPlaceInfo::updateName().Remove(token);
    EXPECT_EQ(tagged, std::vector<std::string>{"Bea"});
    EXPECT_EQ(gameInfo->Data()->UserName(), "Bea");
}

TEST_F(PopupSettingTest, TheUnitButtonsShowTheChosenUnit) {
    PopupSettingManager* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnClick_KmPerHour();
    EXPECT_FALSE(core::SpeedUnitsUtility::UseMPH());
    EXPECT_EQ(popup->kmPerHourButton->image()->sprite(), popup->enableSprite.Get());
    EXPECT_EQ(popup->mphButton->image()->sprite(), popup->disableSprite.Get());
    // Choosing the other unit after the first makes both buttons swap sprites, so a handler that
    // marked just its own button would fail.
    popup->OnClick_MPH();
    EXPECT_TRUE(core::SpeedUnitsUtility::UseMPH());
    EXPECT_EQ(popup->kmPerHourButton->image()->sprite(), popup->disableSprite.Get());
    EXPECT_EQ(popup->mphButton->image()->sprite(), popup->enableSprite.Get());
}

TEST_F(PopupSettingTest, EachLinkOpensItsPage) {
    PopupSettingManager* popup = Open();
    ASSERT_NE(popup, nullptr);
    const menus::WebPages& pages = menus::WebPages::Get();
    struct Case {
        void (PopupSettingManager::*click)();
        std::string url;
    };
    for (const Case& c : {Case{&PopupSettingManager::OnClick_Rate, pages.storePage},
                          Case{&PopupSettingManager::OnClick_Policy, pages.privacyPolicy},
                          Case{&PopupSettingManager::OnClickFacebookButton, pages.groupPage},
                          Case{&PopupSettingManager::OnClick_Support, pages.contactPage}}) {
        // With the calls cleared per case, a size of one proves that this click opened a single
        // page.
        fakes.web->ClearCalls();
        (popup->*c.click)();
        ASSERT_EQ(fakes.web->Calls().size(), 1u) << c.url;
        EXPECT_EQ(fakes.web->Calls()[0].args.at(0), c.url);
    }
}

TEST_F(PopupSettingTest, AFlagChosenInThePickerShowsWhenThePopupIsOnTopAgain) {
    gameInfo->Data()->SetCountryCodePlayer("us");
    PopupSettingManager* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_Flag->sprite(), atlas->GetSprite("us"));
    popup->OnClick_ChangeFlag();
    Frames(3);
    engine::GameObject* picker = ScreenOf<Travion::SelectFlagElement>();
    ASSERT_NE(picker, nullptr);
    // The choice is made while the picker covers the popup, so the popup goes on showing "us"
    // until it is on top again.
    picker->GetComponent<menus::SelectFlagManager>()->UpdateContent("de");
    EXPECT_EQ(popup->m_Flag->sprite(), atlas->GetSprite("us"));
    // Going back closes the picker, and the second that follows lets it leave the screen and the
    // popup refresh its flag.
    PressBack();
    Run(1.0);
    EXPECT_EQ(ScreenOf<Travion::SelectFlagElement>(), nullptr);
    EXPECT_EQ(popup->m_Flag->sprite(), atlas->GetSprite("de"));
}

}  // namespace
