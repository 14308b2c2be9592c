/*
 * Opens the daily bonus and the lucky wheel as popups over the running race scene and checks that
 * their templates are wired: controls, day cards, slots and pictures. Each popup is requested
 * through GameCommand with its active data, given some game time to appear, and then found by its
 * manager component. The daily bonus is also claimed and the wheel also released, to see the
 * effect on the saved data and the scene. A separate test without the game checks the texts in
 * every locale.
 */
#include <gtest/gtest.h>

#include "app/Scenes.h"
#include "app/support/GameFixture.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/localization/LocalizationDatabase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "flow/ElementScripts/PopupDailyBonusElement.h"
#include "flow/ElementScripts/PopupLuckyWheelElement.h"
#include "flow/Runtime/GameCommand.h"
#include "menus/DailyBonus/DailyBonusItem.h"
#include "menus/DailyBonus/DailyBonusManager.h"
#include "menus/DailyBonus/DailyBonusSpecialItem.h"
#include "menus/LuckyWheel/LuckySpin.h"
#include "menus/LuckyWheel/PopupLuckyWheelManager.h"
#include "platform/localization/LocalizationTablesFile.h"
#include "state/Feature/LuckyWheel.h"
#include "state/GameInfo/GameInfoDataSO.h"

namespace {

using engine::GameObject;

// The game run on the platform fakes into the race scene, where the home screen's popups open from their
// element keys.
class DailyBonusLuckyWheelTemplatesTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
        // race scene being active.
        ASSERT_EQ(StartIntoRaceScene(), app::kRaceScene);
        Frames(5);
    }
    // Advances the game in steps of 20 ms, so one second takes about 50 frames.
    static void Seconds(double seconds) {
        for (double t = 0.0; t < seconds; t += 0.02) Frame(0.02);
    }
};

TEST_F(DailyBonusLuckyWheelTemplatesTest, TheDailyBonusHasItsSevenDaysWithIconsAndItsControls) {
    Travion::GameCommand::Add<Travion::PopupDailyBonusElement>()
        .ActiveData(Travion::PopupDailyBonusElement::ActiveData{.financeCanvas = {}, .isClick = true})
        .Build();
    // The popup is not looked up right after the request, because it needs frames to load and set
    // itself up.
    Seconds(1.0);
    auto* popup = GameObject::FindObjectOfType<menus::DailyBonusManager>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->economicChannel && popup->container && popup->tapToContinue && popup->txtTime &&
                popup->textTapToContinue && popup->buttonX2 && popup->buttonNextDay);
    const auto days = popup->container->GetComponentsInChildren<menus::DailyBonusItem>();
    // Only the six ordinary days carry DailyBonusItem. The seventh is a DailyBonusSpecialItem and
    // is looked up on its own below.
    ASSERT_EQ(days.size(), 6u);
    for (const menus::DailyBonusItem* day : days) {
        // Fatal, unlike the amount check, so a day without a picture ends the test and names its
        // day.
        ASSERT_NE(day->m_Icon->sprite(), nullptr) << day->m_DayId;
        EXPECT_FALSE(day->m_Amount->text().empty()) << day->m_DayId;
    }
    auto* seventh = popup->container->GetComponentInChildren<menus::DailyBonusSpecialItem>();
    ASSERT_NE(seventh, nullptr);
    EXPECT_NE(seventh->m_Background->overrideSprite(), nullptr) << "the card artwork";
    EXPECT_TRUE(popup->isReadyDailyBonus) << "a new player's first day is due";
    EXPECT_TRUE(popup->tapToContinue->isShow());
    popup->OnClick_Claim();
    // The claim is recorded only after the interstitial has run, so the saved level is read 3 s
    // later and not directly after the click.
    Seconds(3.0);
    const state::GameInfoDataSO* info = engine::AssetDatabase::FindFirst<state::GameInfoDataSO>();
    EXPECT_EQ(info->Data()->LevelRewardDailyTask(), 1) << "claimed after the interstitial";
}

TEST_F(DailyBonusLuckyWheelTemplatesTest, TheLuckyWheelDealsItsEightSlotsWithPictures) {
    Travion::GameCommand::Add<Travion::PopupLuckyWheelElement>()
        .ActiveData(engine::Ref<engine::Canvas>())
        .Build();
    Seconds(1.0);
    auto* popup = GameObject::FindObjectOfType<menus::PopupLuckyWheelManager>();
    ASSERT_NE(popup, nullptr);
    // The spin is dereferenced below, so a missing reference has to end the test here.
    ASSERT_TRUE(popup->featureData && popup->getEpic && popup->spin);
    ASSERT_NE(popup->luckyData, nullptr);
    const menus::LuckySpin& spin = *popup->spin;
    EXPECT_NE(spin.getColor, nullptr);
    EXPECT_GT(spin.duration, 0.0f);
    // The lower end has to be below the upper one, or there would be no range to draw from.
    EXPECT_LT(spin.randomRange.x, spin.randomRange.y);
    EXPECT_EQ(popup->luckyData->items.size(), 8u);
    // Goes through the image slots of the wheel itself, while the line above counts the items
    // dealt to it. Both have to match for every item to get a picture.
    for (int i = 0; i < menus::LuckySpin::kSlots; ++i) EXPECT_NE(spin.itemImage[i]->sprite(), nullptr) << i;
    // Closes the popup through its own method. Half a second later its manager must no longer be
    // found in the scene.
    popup->ReleaseCanvas();
    Seconds(0.5);
    EXPECT_EQ(GameObject::FindObjectOfType<menus::PopupLuckyWheelManager>(), nullptr);
}

// Uses no fixture, as reading the localisation folder into a local database needs no running game.
TEST(DailyBonusLuckyWheelContentTest, EveryLocaleHasThePopupsTexts) {
    engine::LocalizationDatabase database;
    ASSERT_TRUE(
        platform::LocalizationTablesFile::LoadFolder(RACER_SOURCE_DIR "/content/localization", database));
    for (const engine::Locale* locale : database.Locales())
        for (const char* entry :
             {"daily_bonus_title", "daily_bonus_day", "daily_bonus_collected", "daily_bonus_next",
              "daily_bonus_x2", "daily_bonus_skip", "lucky_wheel_title"})
            EXPECT_TRUE(database.FindString(locale->code, "KestrunString", entry))
                << locale->code << " " << entry;
}

}  // namespace
