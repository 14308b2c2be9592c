/*
 * Checks the starter pack popup with the game's own texts, sprites and store configs: what the
 * offer shows, how the popup closes, and what a purchase changes. Setup loads that content and
 * sets a store price before the flow starts. Open forces the starter pack and waits, then Tap
 * finds a control by path and sends a tap to its centre. The results are read from the popup's
 * offer, the inherited finance data and the game info.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/menus/RewardAssets.h"
#include "app/menus/StarterPackPopupTemplate.h"
#include "core/GameUtilities/ItemManagerSO.h"
#include "core/Localization/LocalizedTextComponent.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/core/AssetDatabase.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/ElementScripts/PopupStarterPackElement.h"
#include "menus/StarterPack/PopupStarterPackUIHandle.h"
#include "menus/StarterPack/StarterPackOffer.h"
#include "menus/support/MenusFixture.h"
#include "platform/localization/LocalizationTablesFile.h"
#include "platform/sprites/SpriteCatalogueFile.h"
#include "platform/store/FakeStorePurchases.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/Economic/StoreConfigDatabase.h"
#include "state/StarterPack/PackUtilities.h"

namespace {

using menus::PopupStarterPackUIHandle;
using Travion::PopupStarterPackElement;

// The popup's template with the game's texts, icons and store configs; taps go through the event system.
class StarterPackPopupTemplateTest : public MenusFixture {
protected:
    void SetUp() override {
        MenusFixture::SetUp();
        // The texts go into the shared settings database, not a local one, because the popup's
        // labels are checked against them; the last test reads the same database.
        ASSERT_TRUE(platform::LocalizationTablesFile::LoadFolder(RACER_SOURCE_DIR "/content/localization",
                                                                 engine::LocalizationSettings::Database()));
        ASSERT_TRUE(platform::SpriteCatalogueFile::RegisterFolder(RACER_SOURCE_DIR "/content/sprites"));
        SelectLocale("en");
        ShippedStoreHub();
        // The price is set before any popup opens, and the first test expects this same string on
        // the offer.
        fakes.store->SetPrice("starter_pack_2", "$4.99");
        StartFlow();
    }
    void TearDown() override {
        // The resource loaders are reached through a static call, so they are cleared here and do
        // not outlast the test.
        engine::Resources::ClearLoaders();
        MenusFixture::TearDown();
    }
    engine::GameObject* Open() {
        // No flow command is built here: forcing the starter pack is what brings the popup up.
        // Null comes back if it is not showing a second later.
        state::PackUtilities::ForceStarterPack(true);
        Run(1.0);
        engine::GameObject* screen = ScreenOf<PopupStarterPackElement>();
        return screen && screen->activeInHierarchy() ? screen : nullptr;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& screen) {
        // The reference is tested before it is followed, so a screen that is gone and one that is
        // merely inactive both count as closed.
        return screen && screen->activeInHierarchy();
    }
    int32_t Cash() const { return finance->GetFinanceElement(state::FinanceType::Cash)->Value().Value(); }
    void Tap(engine::GameObject& screen, const std::string& path) {
        engine::Transform* control = screen.transform()->Find(path);
        ASSERT_NE(control, nullptr) << path;
        std::array<engine::Vector3, 4> corners;
        static_cast<engine::RectTransform*>(control)->GetWorldCorners(corners);
        input->Tap(engine::Time::frameCount() + 1,
                   {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        Run(1.0);
    }
};

TEST_F(StarterPackPopupTemplateTest, ItIsRegisteredUnderItsElementAndShowsTheGamesOffers) {
    EXPECT_TRUE(engine::Addressables::Catalog().Contains("Flow/PopupStarterPackElement"));
    engine::GameObject* screen = Open();
    ASSERT_NE(screen, nullptr);
    const auto* popup = screen->GetComponent<PopupStarterPackUIHandle>();
    const menus::StarterPackOffer& offer = *popup->offer2;
    core::ItemManagerSO* icons = app::menus::RewardAssets::Items();
    // Three items are required before the loop, whose index also picks from a three-element array
    // of item types: 0 is cash, 1 nitro, 2 shield.
    ASSERT_EQ(offer.itemUI.size(), 3u);
    for (size_t i = 0; i < offer.itemUI.size(); ++i) {
        // Checked apart from the comparison below, which would also hold if both the icon and the
        // catalogue sprite were null.
        EXPECT_NE(offer.itemUI[i].icon->sprite(), nullptr) << i;
        EXPECT_EQ(offer.itemUI[i].icon->sprite(),
                  icons->GetSprite(
                      std::array{core::ItemType::Cash, core::ItemType::Nitro, core::ItemType::Shield}[i]));
    }
    EXPECT_EQ(offer.itemUI[0].amount->text(), "25000");
    EXPECT_EQ(offer.discount->Target()->text(), "-60%");
    EXPECT_EQ(offer.price->text(), "$4.99");
    EXPECT_EQ(offer.countdown.Get(), nullptr) << "the popup shows one countdown of its own";
}

TEST_F(StarterPackPopupTemplateTest, TheCloseButtonAndTheBackKeyCloseItAndABuyTapTakesTheOffer) {
    // Kept as a Ref rather than a raw pointer because it is examined again after the popup has
    // closed.
    engine::Ref<engine::GameObject> screen = Open();
    ASSERT_TRUE(screen);
    Tap(*screen, "SafeView/Panel/Close");
    EXPECT_FALSE(Shown(screen));

    screen = Open();
    ASSERT_TRUE(screen);
    PressBack();
    Run(1.0);
    EXPECT_FALSE(Shown(screen));

    // The purchase comes last, as it takes the offer, while the two ways of closing before it
    // leave the pack available to open again.
    screen = Open();
    ASSERT_TRUE(screen);
    // The balance is read just before the tap, so the check rests on the gain and not on a fixed
    // starting sum. The gain of 25000 is the amount the offer shows for its first item.
    const int32_t cash = Cash();
    Tap(*screen, "SafeView/Panel/Offer2/Buy");
    EXPECT_FALSE(Shown(screen));
    EXPECT_TRUE(gameInfo->Data()->BuyStarterPack());
    EXPECT_EQ(Cash(), cash + 25000);
}

TEST_F(StarterPackPopupTemplateTest, EveryLocaleHasThePopupTexts) {
    const engine::LocalizationDatabase& database = engine::LocalizationSettings::Database();
    for (const engine::Locale* locale : database.Locales()) {
        for (const char* entry : {"starter_pack_title", "starter_pack_discount", "starter_pack_remove_ads"})
            EXPECT_TRUE(database.FindString(locale->code, "KestrunString", entry))
                << locale->code << " " << entry;
        // A missing entry falls back to a plain string, so the check below reports the locale
        // instead of reading an empty optional.
        const std::string discount =
            database.FindString(locale->code, "KestrunString", "starter_pack_discount").value_or("");
        // The placeholder must survive translation letter for letter, or the discount could not be
        // filled in for that locale.
        EXPECT_NE(discount.find("{percent}"), std::string::npos) << locale->code;
    }
}

}  // namespace
