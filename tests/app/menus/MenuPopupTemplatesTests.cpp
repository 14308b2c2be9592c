/*
 * Drives the settings, rate, language and flag popups the way a player would: a flow command opens
 * one, then scripted taps, drags, typing and the back key act on it. Whether a popup is up is
 * judged from the flow's element collection, which hands back the live instance of an element. A
 * tap is given as a transform path plus a fraction of that control's size, turned into a point and
 * queued on the scripted input, and the clock is then run on so the popup can react. The last two
 * tests open no popup and check the shipped localization tables against what the popups need.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/menus/LanguagePopupTemplate.h"
#include "app/menus/MenuPopupTemplates.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/localization/LocalizationDatabase.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "flow/ElementScripts/PopupLanguageElement.h"
#include "flow/ElementScripts/PopupRateElement.h"
#include "flow/ElementScripts/PopupSettingElement.h"
#include "flow/ElementScripts/SelectFlagElement.h"
#include "flow/Runtime/Commands/AddCommand.h"
#include "flow/Runtime/Commands/AddCommandBuilder.h"
#include "menus/Notifications/PopupNotificationController.h"
#include "menus/Pickers/PopupLanguageManager.h"
#include "menus/Settings/PopupSettingManager.h"
#include "menus/support/MenusFixture.h"
#include "platform/localization/LocalizationTablesFile.h"
#include "race/PlaceInfo/PlayerCarPlaceInfo.h"
#include "race/Roster/CountryDataSO.h"

namespace {

using Travion::ElementType;

// The four popups' templates in the game's flow, over a roster of three flags; taps go through the
// event system at the centre of a control.
class MenuPopupTemplatesTest : public MenusFixture {
protected:
    void SetUp() override {
        // The base fixture goes first because gameInfo, handed to the country data below, is
        // inherited from it.
        MenusFixture::SetUp();
        auto* atlas = engine::AssetDatabase::Create<engine::SpriteAtlas>("Flags");
        for (const char* code : {"us", "de", "fr"})
            atlas->Add(&engine::AssetDatabase::FindOrCreate<engine::Sprite>(code));
        auto* countries = engine::AssetDatabase::Create<race::CountryDataSO>("CountryDataSO");
        countries->flagCode = {"us", "de", "fr"};
        countries->m_Flag = atlas;
        countries->m_GameInfoData = gameInfo;
        // The templates are registered before the flow starts, so they are in place by the time a
        // test asks for a popup.
        app::menus::RegisterMenuPopupTemplates();
        StartFlow();
    }
    void TearDown() override {
        // The hook is managed by static calls rather than held by the fixture, so it is taken out
        // here, before the base teardown, and cannot carry over into the next test.
        menus::PopupNotificationController::UninstallNoInternetHook();
        MenusFixture::TearDown();
    }

    // Returns null when there is no element collection, when the type has no element, when the
    // element has no live instance, and when the instance exists but is inactive. A popup that was
    // hidden rather than destroyed therefore counts as closed.
    static engine::GameObject* Screen(const ElementType& type) {
        const Travion::ElementCollection* elements = Travion::TravionRuntimeController::GetElements();
        auto* element = elements ? elements->GetElement(&type) : nullptr;
        engine::GameObject* screen = element ? element->runtimeInstance.Get() : nullptr;
        return screen && screen->activeInHierarchy() ? screen : nullptr;
    }
    static engine::GameObject* Open(const ElementType& type) {
        Travion::AddCommandBuilder(Travion::AddCommand::For(type)).Build();
        Run(1.0);  // past the show animation
        return Screen(type);
    }
    // A point of a control, as fractions of its width and height.
    static engine::Vector2 PointOf(engine::GameObject& screen, const std::string& path,
                                   engine::Vector2 at = {0.5f, 0.5f}) {
        engine::Transform* control = screen.transform()->Find(path);
        // EXPECT is used because ASSERT needs a function returning void. A wrong path records a
        // failure and yields a default point, and the test carries on.
        EXPECT_NE(control, nullptr) << path;
        if (!control) return {};
        std::array<engine::Vector3, 4> corners;
        static_cast<engine::RectTransform*>(control)->GetWorldCorners(corners);
        // Corners 0 and 2 are diagonally opposite, so each axis is interpolated between them. With
        // x running from 100 to 300, a fraction of 0.5 gives 200; a y fraction of 0.05 stays close
        // to corner 0's edge. This holds for controls that are not rotated.
        return {corners[0].x + (corners[2].x - corners[0].x) * at.x,
                corners[0].y + (corners[2].y - corners[0].y) * at.y};
    }
    void Tap(engine::GameObject& screen, const std::string& path, engine::Vector2 at = {0.5f, 0.5f}) {
        // The tap is queued for the coming frame, since the current one may already have read its
        // input; the run that follows delivers it and gives the popup time to respond.
        input->Tap(engine::Time::frameCount() + 1, PointOf(screen, path, at));
        Run(0.6);
    }
};

TEST_F(MenuPopupTemplatesTest, EachPopupOpensThroughTheFlowAndClosesByItsControlOrTheBackKey) {
    struct Case {
        // Held by reference, so the ElementType must outlive the case list; a temporary would
        // dangle here.
        const ElementType& type;
        std::vector<std::pair<std::string, engine::Vector2>> taps;  // the last one closes the popup
    };
    const std::vector<Case> cases{
        {ElementType::Of<Travion::PopupSettingElement>(), {{"SafeView/TapToContinue", {0.5f, 0.5f}}}},
        {ElementType::Of<Travion::PopupRateElement>(),
         {{"SafeView/Shield", {0.5f, 0.05f}},  // not yet: no rating given
          {"SafeView/Panel/Rate/Star2", {0.5f, 0.5f}},
          {"SafeView/Shield", {0.5f, 0.05f}}}},
        {ElementType::Of<Travion::PopupLanguageElement>(), {{"SafeView/Panel/Close", {0.5f, 0.5f}}}},
        {ElementType::Of<Travion::SelectFlagElement>(), {{"SafeView/Panel/Close", {0.5f, 0.5f}}}},
    };
    for (const Case& c : cases) {
        engine::GameObject* screen = Open(c.type);
        ASSERT_NE(screen, nullptr) << c.type.name;
        // Covers each tap but the last, after which the popup must still be up. The rate case has
        // three taps, so i takes 0 and 1; a case with one tap skips the loop. The list may not be
        // empty, because back() is called on it below.
        for (size_t i = 0; i + 1 < c.taps.size(); ++i) {
            Tap(*screen, c.taps[i].first, c.taps[i].second);
            // Comparing with the first pointer shows that the same instance stayed up, not that
            // another was opened in its place.
            ASSERT_EQ(Screen(c.type), screen) << c.type.name << " " << c.taps[i].first;
        }
        Tap(*screen, c.taps.back().first, c.taps.back().second);
        EXPECT_EQ(Screen(c.type), nullptr) << c.type.name;

        // Opening again after a close gives the back key something to act on, and also shows that
        // closing left the popup reusable.
        ASSERT_NE(Open(c.type), nullptr) << c.type.name;
        PressBack();
        Run(1.0);
        EXPECT_EQ(Screen(c.type), nullptr) << c.type.name;
    }
}

TEST_F(MenuPopupTemplatesTest, TheSettingsSwitchTakesTapsAndDragsAndTheNameIsTyped) {
    engine::GameObject* screen = Open(ElementType::Of<Travion::PopupSettingElement>());
    ASSERT_NE(screen, nullptr);
    auto* popup = screen->GetComponent<menus::PopupSettingManager>();
    // The switch has to start on, or the tap below would turn it on instead of off.
    ASSERT_TRUE(popup->m_Music->m_IsActive);
    Tap(*screen, "SafeView/Panel/Music/Switch/Track");
    EXPECT_FALSE(popup->m_Music->m_IsActive);
    // The fallback of 1 is the opposite of the expected 0, so a value that was never saved fails
    // the check. The check after the drag uses a fallback of 0 for the same reason.
    EXPECT_FLOAT_EQ(platform::PlayerPrefs::GetFloat("MusicVolume", 1.0f), 0.0f);

    const engine::Vector2 centre = PointOf(*screen, "SafeView/Panel/Music/Switch");
    // The drag starts 60 left of the centre and ends 80 right of it, moving 140 in x and nothing
    // in y, which must bring the slider all the way to 1.
    input->Drag(engine::Time::frameCount() + 1, centre - engine::Vector2{60, 0},
                centre + engine::Vector2{80, 0}, 4);
    Run(0.3);
    EXPECT_TRUE(popup->m_Music->m_IsActive);
    EXPECT_FLOAT_EQ(popup->m_Music->m_Slider->value(), 1.0f);
    EXPECT_FLOAT_EQ(platform::PlayerPrefs::GetFloat("MusicVolume", 0.0f), 1.0f);

    std::vector<std::string> tagged;
    // The handler writes to a local vector by reference, so it is removed before the test ends;
    // left in place, it would point at a dead vector.
    const auto token = race::PlayerCarPlaceInfo::updateName().Add(
        [&tagged](const std::string& name) { tagged.push_back(name); });
    Tap(*screen, "SafeView/Panel/Name/EditName");
    input->Type(engine::Time::frameCount() + 1, "Cleo");
    // The typed text is queued for the next frame, so a few frames pass before the back key closes
    // the popup.
    Frames(3);
    PressBack();
    Run(1.0);
    race::PlayerCarPlaceInfo::updateName().Remove(token);
    // Equality with a one-element list demands a single notification carrying the whole name; one
    // raised per letter would fail.
    EXPECT_EQ(tagged, std::vector<std::string>{"Cleo"});
}

TEST_F(MenuPopupTemplatesTest, TheLanguageButtonsFollowTheGamesLocaleList) {
    engine::LocalizationDatabase database;
    ASSERT_TRUE(
        platform::LocalizationTablesFile::LoadFolder(RACER_SOURCE_DIR "/content/localization", database));
    const std::vector<const engine::Locale*> locales = database.Locales();
    // The sizes must match before the loop, which uses one index for both lists. Order matters
    // too: label i has to name locale i.
    ASSERT_EQ(locales.size(), app::menus::LanguagePopupTemplate::kLabels.size());
    for (size_t i = 0; i < locales.size(); ++i)
        EXPECT_EQ(locales[i]->name, app::menus::LanguagePopupTemplate::kLabels[i]) << i;
}

TEST_F(MenuPopupTemplatesTest, EveryLocaleHasThePopupTexts) {
    engine::LocalizationDatabase database;
    ASSERT_TRUE(
        platform::LocalizationTablesFile::LoadFolder(RACER_SOURCE_DIR "/content/localization", database));
    // A failed EXPECT does not stop the loops, so one run names each missing pair of locale code
    // and entry.
    for (const engine::Locale* locale : database.Locales())
        for (const char* entry : {"settings",       "music",         "sound",       "switch_on",
                                  "switch_off",     "quality",       "quality_low", "quality_medium",
                                  "quality_high",   "quality_ultra", "speed_units", "player_name",
                                  "edit_name",      "flag",          "language",    "rate_us",
                                  "privacy_policy", "community",     "support",     "ok",
                                  "select_flag",    "rate_title",    "rate_thanks", "feedback_title",
                                  "feedback_send",  "try_again",     "no_internet", "no_internet_content"})
            EXPECT_TRUE(database.FindString(locale->code, "KestrunString", entry))
                << locale->code << " " << entry;
}

}  // namespace
